// BlockedWordsTest.cpp: reading blocked words off a grid, and which readings a puzzle's own
// words excuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "tools/maker/BlockedReadings.h"
#include "tools/maker/BlockedWords.h"
#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {
namespace {

// Rows drawn as text; the rest of the grid is empty. '.' is an empty cell.
Grid Drawn(const std::vector<std::string>& rows) {
  Grid grid{};
  grid.fill(kEmpty);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] != '.') grid[r * kSide + c] = rows[r][c];
    }
  }
  return grid;
}

using Seen = std::set<std::tuple<std::string, int, int, int, int, int>>;

Seen AsSet(const std::vector<BlockedReading>& readings) {
  Seen seen;
  for (const BlockedReading& r : readings) {
    seen.insert({r.word, r.where.row, r.where.col, r.where.step.dr, r.where.step.dc,
                 r.where.length});
  }
  return seen;
}

struct ReadingCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<BlockedReading> expected;
};

TEST(BlockedWords, EachWordIsReadInEveryDirectionOnce) {
  const BlockedWords blocked({"CAT", "TACO", "NOON"});
  // clang-format off
  const ReadingCase kCases[] = {
      {"right", {"CAT"}, {{"CAT", {0, 0, {0, 1}, 3}}}},
      {"left", {"..TAC"}, {{"CAT", {0, 4, {0, -1}, 3}}}},
      {"down", {"C", "A", "T"}, {{"CAT", {0, 0, {1, 0}, 3}}}},
      {"up", {"T", "A", "C"}, {{"CAT", {2, 0, {-1, 0}, 3}}}},
      {"down-right", {"C", ".A", "..T"}, {{"CAT", {0, 0, {1, 1}, 3}}}},
      {"up-left", {"T", ".A", "..C"}, {{"CAT", {2, 2, {-1, -1}, 3}}}},
      {"down-left", {"..C", ".A", "T"}, {{"CAT", {0, 2, {1, -1}, 3}}}},
      {"up-right", {"..T", ".A", "C"}, {{"CAT", {2, 0, {-1, 1}, 3}}}},
      // Overlapping words on one line: TACO forward holds CAT backward.
      {"overlap", {"TACO"}, {{"TACO", {0, 0, {0, 1}, 4}}, {"CAT", {0, 2, {0, -1}, 3}}}},
      // A palindrome reads once, in the direction the line is walked.
      {"palindrome", {"NOON"}, {{"NOON", {0, 0, {0, 1}, 4}}}},
      // An empty cell breaks a line; a word at the grid's far edge still reads.
      {"gap", {"CA.T"}, {}},
      {"far edge", {"............CAT"}, {{"CAT", {0, 12, {0, 1}, 3}}}},
      {"nothing", {"DOG"}, {}},
  };
  // clang-format on
  for (const ReadingCase& c : kCases) {
    EXPECT_EQ(AsSet(blocked.readings(Drawn(c.rows))), AsSet(c.expected)) << c.name;
  }
}

TEST(BlockedWords, ReadingsAgreeWithReadingEachWordOnItsOwn) {
  // Random grids of few letters are full of readings, overlapping and crossing; the automaton
  // must find exactly what reading each word separately, from every cell, finds.
  const std::vector<std::string> words = {"ACE", "CAN", "NAAN", "ECA", "ACNE", "AAA", "CEN"};
  const BlockedWords blocked(words);
  Prng random(7);
  for (int trial = 0; trial < 50; ++trial) {
    Grid grid{};
    for (char& ch : grid) ch = "ACEN."[random.below(5)];
    for (char& ch : grid) {
      if (ch == '.') ch = kEmpty;
    }
    Seen expected;
    for (const std::string& word : words) {
      for (const Placement& p : FindReadings(grid, word)) {
        expected.insert({word, p.row, p.col, p.step.dr, p.step.dc, p.length});
      }
    }
    // ECA is ACE backward: its readings are ACE's, named as either.
    Seen found = AsSet(blocked.readings(grid));
    auto normal = [](Seen seen) {
      Seen out;
      for (auto [word, row, col, dr, dc, length] : seen) {
        if (word == "ECA") {
          word = "ACE";
          row += dr * (length - 1);
          col += dc * (length - 1);
          dr = -dr;
          dc = -dc;
        }
        out.insert({word, row, col, dr, dc, length});
      }
      return out;
    };
    EXPECT_EQ(normal(found), normal(expected)) << "trial " << trial;
    EXPECT_EQ(found.size(), blocked.readings(grid).size()) << "a reading twice, trial " << trial;
  }
}

TEST(BlockedReadings, AReadingInsideOneOfThePuzzlesOwnWordsIsExcused) {
  const BlockedWords blocked({"CAT"});
  const Placement scatter{0, 0, {0, 1}, 7};  // SCATTER along row 0
  const Placement cap{1, 0, {0, 1}, 3};      // CAP along row 1 ...
  const Placement tea{1, 3, {0, 1}, 3};      // ... and TEA after it: CAPTEA holds no CAT
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Placement> words;
    std::size_t shown;
  };
  // clang-format off
  const Case kCases[] = {
      {"inside a word", {"SCATTER"}, {scatter}, 0},
      {"no word there", {"SCATTER"}, {}, 1},
      {"half in filler", {"..CAT"}, {{0, 0, {0, 1}, 4}}, 1},
      {"across two words", {"...", "..CATEA"}, {{1, 0, {0, 1}, 3}, {1, 3, {0, 1}, 4}}, 1},
      {"crossing words", {"C", "A", "TEA"}, {{0, 0, {1, 0}, 2}, {2, 0, {0, 1}, 3}}, 1},
      {"clean", {"SCATTER", "CAPTEA"}, {scatter, cap, tea}, 0},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(ShownBlockedReadings(Drawn(c.rows), c.words, blocked).size(), c.shown) << c.name;
  }
}

TEST(BlockedReadings, AFilesRingRecordsAreItsOwnWords) {
  struct Case {
    RingRecord ring;
    bool rings;
    Placement where;
  };
  // clang-format off
  const Case kCases[] = {
      {{1, 31, 1}, true, {0, 0, {0, 1}, 3}},     // along a row from cell 1
      {{1, 3, 3}, true, {0, 0, {1, 0}, 3}},      // down a column
      {{1, 33, 2}, true, {0, 0, {1, 1}, 3}},     // down-right
      {{31, 3, 4}, true, {0, 2, {1, -1}, 3}},    // down-left from the upper right end
      {{31, 1, 1}, false, {}},                   // start and end swapped
      {{1, 226, 1}, false, {}},                  // a cell past the grid
      {{1, 31, 5}, false, {}},                   // no such code
  };
  // clang-format on
  for (const Case& c : kCases) {
    const std::optional<Placement> p = PlacementOfRing(c.ring);
    ASSERT_EQ(p.has_value(), c.rings) << c.ring.startCell << "-" << c.ring.endCell;
    if (p) {
      EXPECT_EQ(*p, c.where) << c.ring.startCell;
      EXPECT_EQ(RingRecordOf(*p), c.ring) << "back to the record " << c.ring.startCell;
    }
  }
}

TEST(BlockedReadings, AReadingIsNamedByItsWordFirstCellAndDirection) {
  EXPECT_EQ(DescribeReading({"CAT", {6, 2, {-1, -1}, 3}}),
            "\"CAT\" from cell 37 (row 7, column 3) reading up-left");
  EXPECT_EQ(DescribeReading({"CAT", {0, 0, {0, 1}, 3}}),
            "\"CAT\" from cell 1 (row 1, column 1) reading right");
}

}  // namespace
}  // namespace lexigrid::maker
