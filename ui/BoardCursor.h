// BoardCursor.h: the keyboard's cell on the board and how the arrow, Home and End keys move it.
#pragma once

#include "model/BoardGeometry.h"

namespace lexigrid {

// column and row are each 0..14; the cursor starts at the top-left cell.
struct BoardCursor {
  int column = 0;
  int row = 0;
  friend bool operator==(const BoardCursor&, const BoardCursor&) = default;
};

enum class CursorKey { Left, Right, Up, Down, Home, End };

// One cell along an arrow, stopping at the edges; Home and End go to the row's first and last
// cell, or with control to the top-left and bottom-right cells of the board.
constexpr BoardCursor MoveCursor(BoardCursor at, CursorKey key, bool control) {
  switch (key) {
    case CursorKey::Left:
      if (at.column > 0) --at.column;
      break;
    case CursorKey::Right:
      if (at.column < kGridColumns - 1) ++at.column;
      break;
    case CursorKey::Up:
      if (at.row > 0) --at.row;
      break;
    case CursorKey::Down:
      if (at.row < kGridRows - 1) ++at.row;
      break;
    case CursorKey::Home:
      at.column = 0;
      if (control) at.row = 0;
      break;
    case CursorKey::End:
      at.column = kGridColumns - 1;
      if (control) at.row = kGridRows - 1;
      break;
  }
  return at;
}

}  // namespace lexigrid
