// PointerCapture.h: holding the mouse for a drag that may leave the board.
#pragma once

namespace lexigrid {

// While captured, every press, move and release comes to the main window wherever the
// pointer is, so a drag ends where the player lets go.
class PointerCapture {
 public:
  virtual ~PointerCapture() = default;

  virtual void capturePointer() = 0;
  virtual void releasePointer() = 0;
};

}  // namespace lexigrid
