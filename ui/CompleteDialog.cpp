// CompleteDialog.cpp: the congratulation with the title and the time taken.
#include "ui/CompleteDialog.h"

#include <string>

#include "model/PuzzleClock.h"
#include "resources/ControlIds.h"
#include "ui/CentreOnScreen.h"

namespace lexigrid {

// Fills the two texts of the COMPLETE template from the game state, held by reference, so the
// state must outlive the dialog.
CompleteDialog::CompleteDialog(platform::Window& parent, GameState& state)
    : platform::Window(parent.app(), "COMPLETE", &parent), state_(state) {}

void CompleteDialog::setupWindow() {
  CentreOnScreen(*this);
  // Must come before timeLine is built, which would otherwise carry whatever clockText held
  // earlier.
  state_.clockText = FormatElapsed(state_.elapsedSeconds);
  const std::string timeLine = "completed in " + state_.clockText;
  setItemText(ids::kCompleteTitle, state_.currentTitle);
  setItemText(ids::kCompleteTime, timeLine);
}

}  // namespace lexigrid
