// RingColours.h: the eight colours the rings of found words cycle through.
#pragma once

#include <array>
#include <cstdint>

#include "model/PixelTypes.h"

namespace lexigrid {

inline constexpr int kRingColourCount = 8;

// Entry 1 (cyan) is the colour at start; entry 8 is the board's own grey.
inline constexpr std::array<RgbColour, kRingColourCount> kRingColourCycle = {
    MakeRgb(0, 255, 255),    // 1 cyan
    MakeRgb(255, 255, 255),  // 2 white
    MakeRgb(0, 0, 0),        // 3 black
    MakeRgb(255, 0, 0),      // 4 red
    MakeRgb(0, 255, 0),      // 5 green
    MakeRgb(0, 0, 255),      // 6 blue
    MakeRgb(255, 255, 0),    // 7 yellow
    MakeRgb(128, 128, 128),  // 8 grey
};

// The entry after index in the cycle: 1..7 give index + 1, 8 (and anything outside 1..8,
// which the game never holds) gives 1.
std::int16_t NextRingColourIndex(std::int16_t index);

// The colour of entry index, 1..8; anything outside that range gives entry 1.
RgbColour RingColourAt(std::int16_t index);

}  // namespace lexigrid
