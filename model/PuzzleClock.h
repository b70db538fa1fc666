// PuzzleClock.h: the puzzle clock's count and its text form.
#pragma once

#include <cstdint>
#include <string>

#include "model/GameState.h"

namespace lexigrid {

inline constexpr int kClockIntervalMs = 1000;

// "mm:ss" below one hour, "h:mm:ss" from one hour on (hours unpadded, cut to three digits);
// at most 9 characters. Negative counts follow the same rule ("00:0-5" for -5).
std::string FormatElapsed(std::int32_t seconds);

// One timer message: formats the count into state.clockText, then advances the count by one.
// Returns the text for the clock display, which thus shows the count as it was before the tick.
const std::string& ClockTick(GameState& state);

}  // namespace lexigrid
