// Geometry.h: the platform's points, rectangles and colours: the model's pixel family in int.
#pragma once

#include "model/PixelTypes.h"

namespace platform {

using Point = lexigrid::BasicPoint<int>;
// Pixels left..right-1 across and top..bottom-1 down: right and bottom are one past the edge.
using Rect = lexigrid::BasicRect<int>;

// Red in the lowest byte, then green, then blue; top byte 0.
using lexigrid::BlueOf;
using lexigrid::Colour;
using lexigrid::GreenOf;
using lexigrid::RedOf;
using lexigrid::Rgb;

// A point or rectangle of the model's 16-bit pixels in the platform's int.
constexpr Point ToPoint(const lexigrid::Point16& p) { return Point{p.x, p.y}; }
constexpr Rect ToRect(const lexigrid::Rect16& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

}  // namespace platform
