// RubberBand.h: the line that follows the pointer during a drag, drawn by inverting pixels.
#pragma once

#include <functional>
#include <optional>

#include "model/PixelTypes.h"
#include "platform/DeviceContext.h"
#include "ui/BoardCanvas.h"

namespace lexigrid {

// Holds one inverting context onto the board from the start of a drag to its end, and the
// line now on the screen (the game state's shownLine). Drawing a line a second time
// removes it exactly, so the board is never repainted for the band.
class RubberBand {
 public:
  // canvas and shown outlive the band.
  RubberBand(BoardCanvas& canvas, Line16& shown);

  // True from Start to TakeDown.
  bool held() const { return dc_.has_value(); }
  // Takes down a band still held, holds a new context and starts a line of no length at at.
  // Nothing is drawn: a line from a point to itself covers no pixel.
  void Start(Point16 at);
  // Draws next, then the shown line again, and moves the shown line's end to next's end.
  // Where both start at the same point, pixels they share are inverted twice and end as
  // they were, so exactly next remains. Only while held.
  void Follow(const Line16& next);
  // Runs draw with the shown line off the screen and puts it back after: for drawing that
  // is not an inversion, which a line on the screen would leave part inverted. Without a
  // held band it only runs draw.
  void WithoutLine(const std::function<void()>& draw);
  // Removes the shown line and gives the context back; does nothing when not held.
  void TakeDown();

 private:
  void Invert(const Line16& line);

  BoardCanvas& canvas_;
  Line16& shown_;
  std::optional<platform::DeviceContext> dc_;
};

}  // namespace lexigrid
