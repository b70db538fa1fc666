// FillerTest.cpp: the filler letters never let a word be read a second time, nor a blocked word
// at all; crossing words that spell one are moved.
#include <gtest/gtest.h>

#include "tools/maker/BlockedReadings.h"
#include "tools/maker/BlockedRepair.h"
#include "tools/maker/GridFiller.h"
#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {
namespace {

Grid EmptyGrid() {
  Grid grid{};
  grid.fill(kEmpty);
  return grid;
}

void Put(Grid& grid, const Placement& p, const std::string& letters) {
  for (int i = 0; i < p.length; ++i)
    grid[static_cast<std::size_t>(p.cellAt(i))] = letters[static_cast<std::size_t>(i)];
}

// An empty grid with each word put at its placement.
Grid Placed(const std::vector<std::string>& letters, const std::vector<Placement>& placements) {
  Grid grid = EmptyGrid();
  for (std::size_t i = 0; i < letters.size(); ++i) Put(grid, placements[i], letters[i]);
  return grid;
}

TEST(Filler, AFillerThatSpellsAWordAgainIsRedrawn) {
  // The filler draws half its letters from the words themselves; with the word EEE that
  // makes runs of E everywhere, so the first draw spells it again many times over.
  const std::vector<std::string> letters = {"EEE", "FROG"};
  const std::vector<Placement> placements = {{7, 7, {0, 1}, 3}, {0, 0, {1, 0}, 4}};
  for (std::uint64_t seed = 0; seed < 10; ++seed) {
    Grid grid = Placed(letters, placements);
    const Grid placed = grid;
    Prng once(seed);
    Grid firstDraw = grid;
    // A single round finds the extra readings but has no round left to see its redraw clean.
    EXPECT_FALSE(FillGrid(firstDraw, letters, placements, "EEEEEE", once, NoBlockedWords(), 1)) << seed;

    Prng random(seed);
    ASSERT_TRUE(FillGrid(grid, letters, placements, "EEEEEE", random)) << seed;
    for (std::size_t c = 0; c < grid.size(); ++c) {
      ASSERT_TRUE(grid[c] >= 'A' && grid[c] <= 'Z') << seed;
      if (placed[c] != kEmpty) {
        EXPECT_EQ(grid[c], placed[c]) << "placed letter changed, seed " << seed;
      }
    }
    EXPECT_EQ(CountReadings(grid, "EEE"), 1) << seed;
    EXPECT_EQ(CountReadings(grid, "FROG"), 1) << seed;
  }
}

TEST(Filler, AWordSpeltAgainByPlacedLettersAloneCannotBeFilled) {
  // CAT and DOG side by side in row 0 read CATDOG, which holds ATDO, placed elsewhere too.
  const std::vector<std::string> letters = {"CAT", "DOG", "ATDO"};
  const std::vector<Placement> placements = {
      {0, 0, {0, 1}, 3}, {0, 3, {0, 1}, 3}, {5, 5, {1, 0}, 4}};
  Grid grid = Placed(letters, placements);
  Prng random(3);
  EXPECT_FALSE(FillGrid(grid, letters, placements, "CATDOG", random));
}

struct ReadingCase {
  const char* rows[3];  // the top three rows; the rest of the grid is Q
  const char* word;
  int readings;
};

TEST(Filler, ReadingsAreCountedInAllEightDirectionsAndPalindromesOnce) {
  static const ReadingCase kCases[] = {
      {{"CAT", "", ""}, "CAT", 1},      // forward along a row
      {{"TAC", "", ""}, "CAT", 1},      // backward along a row
      {{"C", "A", "T"}, "CAT", 1},      // down a column
      {{"T", "A", "C"}, "CAT", 1},      // up a column
      {{"C", "QA", "QQT"}, "CAT", 1},   // down-right diagonal
      {{"QQC", "QA", "T"}, "CAT", 1},   // down-left diagonal
      {{"T", "QA", "QQC"}, "CAT", 1},   // up-left diagonal
      {{"QQT", "QA", "C"}, "CAT", 1},   // up-right diagonal
      {{"CATQTAC", "", ""}, "CAT", 2},  // twice
      {{"NOON", "", ""}, "NOON", 1},    // a palindrome reads both ways on the same cells
      {{"DOG", "", ""}, "CAT", 0},
      {{"QQQQQQQQQQQQQCA", "T", ""}, "CAT", 0},  // a line ends at the edge, never wraps
      {{"ZQZ", "", "Z"}, "Z", 3},  // one letter: once on each of its cells
  };
  for (const auto& c : kCases) {
    Grid grid{};
    grid.fill('Q');
    for (int row = 0; row < 3; ++row) {
      const std::string text = c.rows[row];
      for (std::size_t col = 0; col < text.size(); ++col)
        grid[static_cast<std::size_t>(row * 15) + col] = text[col];
    }
    EXPECT_EQ(CountReadings(grid, c.word), c.readings)
        << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
  }
}

TEST(BlockedFiller, FillerThatSpellsABlockedWordIsRedrawnAndPlacedLettersStay) {
  // A pool of the blocked word's own letters spells it all over the first draw.
  const BlockedWords blocked({"CAT", "TACT"});
  const std::vector<std::string> letters = {"FROG", "ACTOR"};
  const std::vector<Placement> placements = {{0, 0, {1, 0}, 4}, {7, 2, {0, 1}, 5}};
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    Grid grid = Placed(letters, placements);
    const Grid placed = grid;
    Prng random(seed);
    ASSERT_TRUE(FillGrid(grid, letters, placements, "CATCATTACT", random, blocked)) << seed;
    EXPECT_TRUE(blocked.readings(grid).empty()) << seed;
    for (std::size_t c = 0; c < grid.size(); ++c) {
      if (placed[c] != kEmpty) {
        EXPECT_EQ(grid[c], placed[c]) << "seed " << seed;
      }
    }
  }
}

TEST(BlockedFiller, CrossingWordsThatSpellABlockedWordCannotBeFilled) {
  // CA down column 0 and TEAL along row 2 from its foot spell CAT down the column: no
  // filler cell to redraw, so the placement must be made afresh.
  const BlockedWords blocked({"CAT"});
  const std::vector<Placement> crossing = {{0, 0, {1, 0}, 2}, {2, 0, {0, 1}, 4}};
  Grid crossed = EmptyGrid();
  Put(crossed, crossing[0], "CA");
  Put(crossed, crossing[1], "TEAL");
  Prng random(1);
  EXPECT_FALSE(FillGrid(crossed, {"CA", "TEAL"}, crossing, "", random, blocked));
  // The same words apart fill clean.
  const std::vector<Placement> apart = {{0, 0, {1, 0}, 2}, {5, 5, {0, 1}, 4}};
  Grid spaced = EmptyGrid();
  Put(spaced, apart[0], "CA");
  Put(spaced, apart[1], "TEAL");
  Prng again(1);
  EXPECT_TRUE(FillGrid(spaced, {"CA", "TEAL"}, apart, "", again, blocked));
}

TEST(BlockedRepair, AWordOfACrossingReadingMovesAndTheOthersKeepTheirCells) {
  // MICA down column 0 and TOAD along row 4 from its foot read CAT down the column.
  const BlockedWords blocked({"CAT"});
  const std::vector<std::string> letters = {"MICA", "TOAD", "FROG"};
  const std::vector<Placement> start = {{0, 0, {1, 0}, 4}, {4, 0, {0, 1}, 4}, {9, 3, {0, 1}, 4}};
  const std::vector<Step> easy = {{0, 1}, {1, 0}};
  for (std::uint64_t seed = 0; seed < 10; ++seed) {
    Grid grid = Placed(letters, start);
    ASSERT_EQ(ShownBlockedReadings(grid, start, blocked).size(), 1u);
    std::vector<Placement> placements = start;
    Prng random(seed);
    ASSERT_TRUE(RepairBlockedReadings(grid, placements, letters, easy, blocked, random)) << seed;
    EXPECT_TRUE(ShownBlockedReadings(grid, placements, blocked).empty()) << seed;
    int moved = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      moved += placements[i] == start[i] ? 0 : 1;
      EXPECT_EQ(CountReadings(grid, letters[i]), 1) << seed << " " << letters[i];
      const Placement& p = placements[i];
      EXPECT_TRUE(p.step == easy[0] || p.step == easy[1]) << seed;
      for (int k = 0; k < p.length; ++k) {
        EXPECT_EQ(grid[static_cast<std::size_t>(p.cellAt(k))], letters[i][static_cast<std::size_t>(k)]);
      }
    }
    EXPECT_EQ(moved, 1) << seed;
    EXPECT_EQ(placements[2], start[2]) << "FROG is in nobody's way, seed " << seed;

    // The same start and random state move the same word to the same cells.
    Grid again = EmptyGrid();
    for (std::size_t i = 0; i < letters.size(); ++i) Put(again, start[i], letters[i]);
    std::vector<Placement> second = start;
    Prng same(seed);
    RepairBlockedReadings(again, second, letters, easy, blocked, same);
    EXPECT_EQ(second, placements) << seed;
  }
}

}  // namespace
}  // namespace lexigrid::maker
