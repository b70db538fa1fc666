// PuzzleClock.cpp: the puzzle clock's count and its text form.
#include "model/PuzzleClock.h"

namespace lexigrid {

namespace {

// Decimal with a leading "-" when negative, cut to its first three characters.
std::string ClockField(std::int32_t value) { return std::to_string(value).substr(0, 3); }

}  // namespace

std::string FormatElapsed(std::int32_t seconds) {
  std::int32_t t = seconds;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  if (t >= 3600) {
    hours = t / 3600;
    t %= 3600;
  }
  if (t >= 60) {
    minutes = t / 60;
    t %= 60;
  }
  const std::int32_t secs = t;
  std::string text;
  if (hours > 0) text += ClockField(hours) + ":";
  if (minutes < 10) text += "0";
  text += ClockField(minutes);
  text += ":";
  if (secs < 10) text += "0";
  text += ClockField(secs);
  return text;
}

const std::string& ClockTick(GameState& state) {
  state.clockText = FormatElapsed(state.elapsedSeconds);
  // Wraps like the 32-bit count it is, without overflowing a signed int.
  state.elapsedSeconds =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(state.elapsedSeconds) + 1u);
  return state.clockText;
}

}  // namespace lexigrid
