// PixelTypes.h: points and rectangles in client-area pixels of the main window.
#pragma once

#include <cstdint>

namespace lexigrid {

// x grows to the right, y downwards; both signed 16-bit, as the mouse messages deliver them.
struct Point16 {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const Point16&, const Point16&) = default;
};

// A line between two points.
struct Line16 {
  Point16 from;
  Point16 to;
  friend bool operator==(const Line16&, const Line16&) = default;
};

// left and top inside, right and bottom one past the last pixel.
struct Rect16 {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  friend bool operator==(const Rect16&, const Rect16&) = default;
};

// An RGB colour: red in the lowest byte, then green, then blue, top byte 0.
using RgbColour = std::uint32_t;
constexpr RgbColour MakeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<RgbColour>(red) | (static_cast<RgbColour>(green) << 8) |
         (static_cast<RgbColour>(blue) << 16);
}

}  // namespace lexigrid
