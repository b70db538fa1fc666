// CompleteDialog.cpp: the congratulation with the title and the time taken.
#include "ui/CompleteDialog.h"

#include <string>

#include "model/PuzzleClock.h"
#include "ui/CentreOnScreen.h"

namespace lexigrid {

namespace {
constexpr int kTitleText = 500;
constexpr int kTimeText = 501;
}  // namespace

CompleteDialog::CompleteDialog(platform::Window& parent, GameState& state)
    : platform::Window(parent.app(), "COMPLETE", &parent), state_(state) {}

void CompleteDialog::setupWindow() {
  CentreOnScreen(*this);
  state_.clockText = FormatElapsed(state_.elapsedSeconds);
  const std::string timeLine = "completed in " + state_.clockText;
  setItemText(kTitleText, state_.currentTitle);
  setItemText(kTimeText, timeLine);
}

}  // namespace lexigrid
