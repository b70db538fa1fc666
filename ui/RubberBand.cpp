// RubberBand.cpp: the line that follows the pointer during a drag, drawn by inverting pixels.
#include "ui/RubberBand.h"

#include <array>

#include "platform/Geometry.h"

namespace lexigrid {

RubberBand::RubberBand(BoardCanvas& canvas, Line16& shown) : canvas_(canvas), shown_(shown) {}

void RubberBand::Start(Point16 at) {
  TakeDown();
  dc_.emplace(canvas_.boardDC());
  dc_->setRasterOp(platform::RasterOp::Invert);
  shown_ = Line16{at, at};
}

void RubberBand::Follow(const Line16& next) {
  Invert(next);
  Invert(shown_);
  shown_.to = next.to;
}

void RubberBand::WithoutLine(const std::function<void()>& draw) {
  if (!held()) {
    draw();
    return;
  }
  Invert(shown_);
  draw();
  Invert(shown_);
}

void RubberBand::TakeDown() {
  if (!held()) return;
  Invert(shown_);
  dc_.reset();
}

// A two-point polyline: the pixels from the first point up to, not including, the second.
void RubberBand::Invert(const Line16& line) {
  const std::array<platform::Point, 2> points = {platform::ToPoint(line.from),
                                                 platform::ToPoint(line.to)};
  dc_->polyline(points);
}

}  // namespace lexigrid
