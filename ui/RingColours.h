// RingColours.h: the eight colours the rings of found words cycle through.
#pragma once

#include <array>
#include <cstdint>

#include "model/PixelTypes.h"

namespace lexigrid {

inline constexpr int kRingColourCount = 8;

// Entry 1 (cyan) is the colour at start; entry 8 is the board's own grey.
inline constexpr std::array<Colour, kRingColourCount> kRingColourCycle = {
    Rgb(0, 255, 255),    // 1 cyan
    Rgb(255, 255, 255),  // 2 white
    Rgb(0, 0, 0),        // 3 black
    Rgb(255, 0, 0),      // 4 red
    Rgb(0, 255, 0),      // 5 green
    Rgb(0, 0, 255),      // 6 blue
    Rgb(255, 255, 0),    // 7 yellow
    Rgb(128, 128, 128),  // 8 grey
};

// The entry after index in the cycle: 1..7 give index + 1, 8 (and anything outside 1..8,
// which the game never holds) gives 1.
std::int16_t NextRingColourIndex(std::int16_t index);

// The colour of entry index, 1..8; anything outside that range gives entry 1.
Colour RingColourAt(std::int16_t index);

}  // namespace lexigrid
