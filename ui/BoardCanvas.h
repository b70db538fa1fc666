// BoardCanvas.h: what the board's pieces may do to the main window's client area.
#pragma once

#include <string_view>

#include "platform/DeviceContext.h"

namespace lexigrid {

// The painter, the rubber band and the keyboard's outline draw through this and nothing
// else of the window: a context onto the client area, the title over the board, and the
// repaint of whatever the platform has pending.
class BoardCanvas {
 public:
  virtual ~BoardCanvas() = default;

  // A fresh context onto the whole client area, in the platform's default state.
  virtual platform::DeviceContext boardDC() = 0;
  // The puzzle title above the board ("" while none is shown).
  virtual void showPuzzleTitle(std::string_view title) = 0;
  // Paints a pending invalid region now, before anything more is drawn.
  virtual void updateBoard() = 0;
};

}  // namespace lexigrid
