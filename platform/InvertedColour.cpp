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

// Every palette channel is 0, 128, 192 or 255: a colour is looked up by the codes of its
// three channels, so inverting a pixel (the rubber band inverts hundreds a move) needs no
// search.
constexpr int ChannelCode(unsigned v) {
  return v == 0 ? 0 : v == 128 ? 1 : v == 192 ? 2 : v == 255 ? 3 : -1;
}

constexpr std::array<signed char, 64> MakeIndexTable() {
  std::array<signed char, 64> table{};
  for (signed char& t : table) t = -1;
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const Colour c = kPalette[i];
    const int key = ChannelCode(c & 0xFF) | (ChannelCode((c >> 8) & 0xFF) << 2) |
                    (ChannelCode((c >> 16) & 0xFF) << 4);
    table[static_cast<std::size_t>(key)] = static_cast<signed char>(i);
  }
  return table;
}
constexpr std::array<signed char, 64> kIndexOf = MakeIndexTable();

std::optional<std::size_t> PaletteIndex(Colour c) {
  const int red = ChannelCode(c & 0xFF);
  const int green = ChannelCode((c >> 8) & 0xFF);
  const int blue = ChannelCode((c >> 16) & 0xFF);
  if (red < 0 || green < 0 || blue < 0) return std::nullopt;
  const signed char index = kIndexOf[static_cast<std::size_t>(red | (green << 2) | (blue << 4))];
  if (index < 0) return std::nullopt;
  return static_cast<std::size_t>(index);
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
