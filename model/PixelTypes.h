// PixelTypes.h: the one family of pixel points, rectangles and colours, for the model and the
// platform.
#pragma once

#include <cstdint>

namespace lexigrid {

// x grows to the right, y downwards.
template <typename T>
struct BasicPoint {
  T x = 0;
  T y = 0;
  friend bool operator==(const BasicPoint&, const BasicPoint&) = default;
};

// Pixels left..right-1 across and top..bottom-1 down: right and bottom are one past the edge.
template <typename T>
struct BasicRect {
  T left = 0;
  T top = 0;
  T right = 0;
  T bottom = 0;
  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
  friend bool operator==(const BasicRect&, const BasicRect&) = default;
};

// The model keeps client-area pixels of the main window in signed 16 bits, as the mouse
// messages deliver them; the platform works in int (see platform/Geometry.h).
using Point16 = BasicPoint<std::int16_t>;
using Rect16 = BasicRect<std::int16_t>;

// A line between two points.
struct Line16 {
  Point16 from;
  Point16 to;
  friend bool operator==(const Line16&, const Line16&) = default;
};

// An RGB colour: red in the lowest byte, then green, then blue, top byte 0.
using Colour = std::uint32_t;
constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) |
         (static_cast<Colour>(blue) << 16);
}
constexpr std::uint8_t RedOf(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

}  // namespace lexigrid
