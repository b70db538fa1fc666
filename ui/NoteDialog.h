// NoteDialog.h: the NOTE dialog and ShowNote, the one way the game tells or asks the player.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/GameState.h"
#include "platform/Window.h"

namespace lexigrid {

// One line of text with "Ok" and "Cancel"; the text and caption are the pair ShowNote kept
// in the game state. Lives for one showing.
class NoteDialog : public platform::Window {
 public:
  NoteDialog(platform::Window& parent, const GameState& state);
  void setupWindow() override;

 private:
  const GameState& state_;
};

// Beeps (beepType: 0 default, 32 question), keeps message and caption in state, and runs a
// NOTE dialog owned by parent. Returns 1 for "Ok", 2 for "Cancel" or Escape, and 2 when the
// dialog cannot be run. The main window and the selection dialog both ask through here.
std::int16_t ShowNoteFrom(platform::Window& parent, GameState& state, std::string_view message,
                          std::string_view caption, unsigned beepType);

}  // namespace lexigrid
