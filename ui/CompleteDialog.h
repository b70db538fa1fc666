// CompleteDialog.h: the congratulation shown when the last word of a puzzle is found.
#pragma once

#include "model/GameState.h"
#include "platform/Window.h"

namespace lexigrid {

// COMPLETE with the puzzle's title and "completed in " and the time, both as they are when
// the dialog is set up (the caller stops the clock first). Lives for one showing.
class CompleteDialog : public platform::Window {
 public:
  CompleteDialog(platform::Window& parent, GameState& state);
  // Formats elapsedSeconds afresh into the state's clock text.
  void setupWindow() override;

 private:
  GameState& state_;
};

}  // namespace lexigrid
