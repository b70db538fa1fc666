// KeyboardWindow.h: what the keyboard selection needs of the main window besides the board.
#pragma once

#include "platform/CellGrid.h"

namespace lexigrid {

class KeyboardWindow {
 public:
  virtual ~KeyboardWindow() = default;

  // The board's grid control, which takes the keys and is what a screen reader reads of
  // the board (a handle onto nothing before the window is set up).
  virtual platform::CellGrid boardGrid() = 0;
};

}  // namespace lexigrid
