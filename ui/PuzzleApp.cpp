// PuzzleApp.cpp: start-up settings, the dialog scale for the screen, and the main window.
#include "ui/PuzzleApp.h"

#include "model/BoardGeometry.h"
#include "ui/BoardWindow.h"

namespace lexigrid {

DialogBaseUnits DialogBaseUnitsFor(int screenWidth) {
  // The board frame (control 700) is 88, 47 and 217 x 169 units. At 2 pixels a unit it is
  // exactly the first layout's grey frame, 176, 94 to 610, 432. At 2.5 pixels a unit it
  // runs 220, 117 to 762, 539 and holds the second layout's frame, 276, 154 to 710, 492, with
  // room on every side; the whole window is then 790 x 572 pixels inside its frame.
  // The scale follows whichever layout the board geometry gives this width.
  if (LayoutForScreenWidth(screenWidth) == LayoutForScreenWidth(1024))
    return DialogBaseUnits{10, 20};
  return DialogBaseUnits{8, 16};
}

PuzzleApp::PuzzleApp(platform::Application& app, GameState& state) : app_(app), state_(state) {}

std::unique_ptr<BoardWindow> PuzzleApp::InitMainWindow() {
  state_.appTitle = kAppTitle;
  state_.bookBaseName = kBookBaseName;
  const DialogBaseUnits units = DialogBaseUnitsFor(app_.screenWidth());
  app_.setDialogBaseUnits(units.x, units.y);
  return std::make_unique<BoardWindow>(app_, state_);
}

}  // namespace lexigrid
