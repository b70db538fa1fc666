// InvertedColour.cpp: what inverting does to a colour, as a 16-colour display inverts.
#include <array>
#include <cstddef>
#include <optional>

#include "platform/DeviceContext.h"

namespace platform {

namespace {

// The classic display palette in its hardware order; inverting a pixel inverts its index,
// so entry i becomes entry 15 - i.
constexpr std::array<Colour, 16> kPalette = {
    Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255),
};

std::optional<std::size_t> PaletteIndex(Colour c) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i] == c) return i;
  }
  return std::nullopt;
}

}  // namespace

Colour InvertedColour(Colour c) {
  c &= 0x00FFFFFFu;
  if (const auto index = PaletteIndex(c)) return kPalette[kPalette.size() - 1 - *index];
  const Colour complement = c ^ 0x00FFFFFFu;
  // A complement inside the palette is already some palette colour's partner; staying put
  // keeps inverting its own undoing.
  return PaletteIndex(complement) ? c : complement;
}

}  // namespace platform
