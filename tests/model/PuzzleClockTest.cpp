// PuzzleClockTest.cpp: the clock text of a count and the tick that shows the count before it.
#include "model/PuzzleClock.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/GameState.h"

namespace lexigrid {
namespace {

TEST(FormatElapsed, Table) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  // clang-format off
  const Case kCases[] = {
      // Below an hour: two digits each.
      {0, "00:00"}, {5, "00:05"}, {59, "00:59"}, {60, "01:00"}, {599, "09:59"}, {3599, "59:59"},
      // From an hour on, unpadded hours first.
      {3600, "1:00:00"}, {3723, "1:02:03"}, {36000, "10:00:00"}, {360000, "100:00:00"},
      // Hours cut to their first three digits.
      {3600000, "100:00:00"}, {4442400, "123:00:00"}, {INT32_MAX, "596:14:07"},
      // Negative counts (only a progress file supplies one) are neither hours nor minutes.
      {-5, "00:0-5"}, {-100, "00:0-10"}, {-1, "00:0-1"}, {INT32_MIN, "00:0-21"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const std::string text = FormatElapsed(c.seconds);
    EXPECT_EQ(c.text, text) << c.seconds;
    EXPECT_LE(text.size(), 9u) << c.seconds;
  }
}

TEST(ClockTick, ShowsTheCountBeforeTheTick) {
  GameState state;
  EXPECT_EQ("00:00", ClockTick(state));
  EXPECT_EQ(1, state.elapsedSeconds);
  EXPECT_EQ("00:00", state.clockText);
  EXPECT_EQ("00:01", ClockTick(state));
  EXPECT_EQ(2, state.elapsedSeconds);
}

TEST(ClockTick, SixtyFiveTicksShowOneLessThanTheCount) {
  GameState state;
  std::string shown;
  for (int tick = 0; tick < 65; ++tick) shown = ClockTick(state);
  EXPECT_EQ("01:04", shown);
  EXPECT_EQ("01:04", state.clockText);
  EXPECT_EQ(65, state.elapsedSeconds);
  // What the completion dialog shows: the count formatted afresh.
  EXPECT_EQ("01:05", FormatElapsed(state.elapsedSeconds));
}

TEST(ClockTick, RestoredCountShowsAfterTheFirstTick) {
  GameState state;
  state.clockText = "00:00";
  state.elapsedSeconds = 125;
  EXPECT_EQ("02:05", ClockTick(state));
  EXPECT_EQ(126, state.elapsedSeconds);
}

TEST(ClockTick, LargestCountWrapsToSmallest) {
  GameState state;
  state.elapsedSeconds = INT32_MAX;
  EXPECT_EQ("596:14:07", ClockTick(state));
  EXPECT_EQ(INT32_MIN, state.elapsedSeconds);
  EXPECT_EQ("00:0-21", ClockTick(state));
}

}  // namespace
}  // namespace lexigrid
