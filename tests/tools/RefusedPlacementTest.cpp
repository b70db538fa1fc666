// RefusedPlacementTest.cpp: the search backing up from complete placements its caller refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/SearchStop.h"
#include "tools/maker/WordPlacer.h"

namespace lexigrid::maker {
namespace {

const std::vector<std::string> kLetters = {"MEADOW", "PEBBLE", "LANTERN", "RABBIT", "THUNDER",
                                           "CANDLE", "WALNUT", "VIOLIN",  "ORCHARD", "TURTLE"};

std::string LineText(const Grid& grid, const Placement& line) {
  std::string text;
  for (int i = 0; i < line.length; ++i) text += grid[static_cast<std::size_t>(line.cellAt(i))];
  return text;
}

struct Refused {
  Grid grid;
  Placement line;
};

// Refuses the first `refusals` complete placements, naming each time the line of the
// placement's first word, and records what it refused.
PlaceOutcome PlaceRefusing(Level level, std::uint64_t seed, int refusals,
                           std::vector<Refused>& refused) {
  Prng random(seed);
  SearchStop never;
  PlaceLimits limits;
  limits.refuseLines = [&](const Grid& grid, const std::vector<Placement>& where) {
    if (static_cast<int>(refused.size()) >= refusals) return std::vector<Placement>{};
    refused.push_back({grid, where[0]});
    return std::vector<Placement>{where[0]};
  };
  return PlaceWords(kLetters, level, random, limits, never);
}

TEST(RefusedPlacement, ARefusedPlacementIsNeverGivenAndTheNextCompleteOneDiffers) {
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      std::vector<Refused> refused;
      const PlaceOutcome outcome = PlaceRefusing(level, seed, 6, refused);
      ASSERT_TRUE(outcome.complete) << static_cast<int>(level) << " seed " << seed;
      ASSERT_EQ(refused.size(), 6u);
      // The grid given is the one that was taken, never a refused one.
      for (const Refused& r : refused) EXPECT_NE(r.grid, outcome.grid);
      // Each word reads where its placement says.
      for (std::size_t w = 0; w < kLetters.size(); ++w) {
        EXPECT_EQ(LineText(outcome.grid, outcome.placements[w]), kLetters[w]);
      }
      // Refused, a placement is not offered again as it stood.
      for (std::size_t i = 1; i < refused.size(); ++i) {
        EXPECT_NE(refused[i].grid, refused[i - 1].grid) << "seed " << seed << " refusal " << i;
      }
      // The same seed refuses and takes the same placements.
      std::vector<Refused> again;
      const PlaceOutcome second = PlaceRefusing(level, seed, 6, again);
      EXPECT_EQ(second.grid, outcome.grid);
      EXPECT_EQ(second.placements, outcome.placements);
    }
  }
}

TEST(RefusedPlacement, ASearchWhoseEveryPlacementIsRefusedEndsWithinItsLimits) {
  Prng random(3);
  SearchStop never;
  PlaceLimits limits;
  limits.budget = 2000;
  limits.hopelessAfter = 2000;
  int asked = 0;
  limits.refuseLines = [&](const Grid&, const std::vector<Placement>& where) {
    ++asked;
    return std::vector<Placement>{where.back()};
  };
  const PlaceOutcome outcome = PlaceWords(kLetters, Level::Hard, random, limits, never);
  EXPECT_FALSE(outcome.complete);
  EXPECT_GT(asked, 0);
  EXPECT_LE(outcome.tried, limits.budget);
}

}  // namespace
}  // namespace lexigrid::maker
