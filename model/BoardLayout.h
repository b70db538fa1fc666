// BoardLayout.h: the two pixel rectangles that place the board in the main window.
#pragma once

#include "model/PixelTypes.h"

namespace lexigrid {

struct BoardLayout {
  // The cell at column 0, row 0 (28 x 22 pixels); its left and top are the grid's origin.
  Rect16 firstCell;
  // The grey background behind the letters: 8 pixels left of the grid, 4 above, 6 right, 4 below.
  Rect16 boardFrame;
  friend bool operator==(const BoardLayout&, const BoardLayout&) = default;
};

}  // namespace lexigrid
