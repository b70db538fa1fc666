// SharingCountsTest.cpp: the kept-up sharing counts against a count from scratch, through puts and lifts.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/SharingCounts.h"
#include "tools/maker/WordPlacer.h"

namespace lexigrid::maker {
namespace {

// The most letters word shares with grid where it fits without lying wholly on letters.
int CountFromScratch(const Grid& grid, const std::string& word, const std::vector<Step>& steps) {
  const int length = static_cast<int>(word.size());
  int most = -1;
  for (const Step& step : steps) {
    for (int start = 0; start < kCells; ++start) {
      const Placement p{start / kSide, start % kSide, step, length};
      if (!FitsOnGrid(p)) continue;
      int shared = 0;
      bool fits = true;
      for (int i = 0; i < length && fits; ++i) {
        const char have = grid[static_cast<std::size_t>(p.cellAt(i))];
        if (have == kEmpty) continue;
        fits = have == word[static_cast<std::size_t>(i)];
        ++shared;
      }
      if (fits && shared < length) most = std::max(most, shared);
    }
  }
  return most;
}

// A few literal grids: the first rows given, the rest empty.
Grid GridOf(const std::vector<std::string>& rows) {
  Grid grid;
  grid.fill(kEmpty);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] != '.') grid[r * kSide + c] = rows[r][c];
    }
  }
  return grid;
}

std::vector<std::string> Diagonal() {
  std::vector<std::string> rows;
  for (int r = 0; r < kSide; ++r) {
    std::string row(kSide, '.');
    row[static_cast<std::size_t>(r)] = 'X';
    rows.push_back(row);
  }
  return rows;
}

struct GridCase {
  std::vector<std::string> rows;
  std::string word;
  Level level;
  int most;
};

TEST(SharingCounts, KnownGridsGiveTheMostSharedLetters) {
  static const GridCase kCases[] = {
      {{}, "CAT", Level::Easy, 0},
      {{"CAT"}, "CAT", Level::Easy, 1},            // on its own letters it would read twice
      {{"CAT"}, "TOP", Level::Easy, 1},            // down from the T
      {{"C.T"}, "CAT", Level::Easy, 2},            // fills the gap
      {{"C.T"}, "CAT", Level::Medium, 2},
      {{"T.C"}, "CAT", Level::Easy, 1},            // backward only at hard
      {{"T.C"}, "CAT", Level::Hard, 2},
      {{"TACT"}, "ACT", Level::Hard, 1},           // on the ACT of TACT it would lie wholly on letters
      {Diagonal(), "FIFTEENLETTERSS", Level::Easy, -1},  // an X on every row and column
      {Diagonal(), "FIFTEENLETTERSS", Level::Medium, -1},  // and on both long diagonals
  };
  for (const auto& c : kCases) {
    SharingCounts counts({c.word}, StepsOf(c.level));
    const Grid grid = GridOf(c.rows);
    for (int cell = 0; cell < kCells; ++cell) {
      if (grid[static_cast<std::size_t>(cell)] != kEmpty) counts.fill(cell, grid[static_cast<std::size_t>(cell)]);
    }
    EXPECT_EQ(counts.mostShared(0), c.most) << c.word << " level " << static_cast<int>(c.level);
    EXPECT_EQ(CountFromScratch(grid, c.word, StepsOf(c.level)), c.most) << c.word;
  }
}

// Cells filled and emptied at random, with restarts, asking about words now and then so that
// some catch up over many changes and some over few: every answer must equal a fresh count.
TEST(SharingCounts, FollowsPutsLiftsAndRestartsLikeAFreshCount) {
  const std::vector<std::string> words = {"CAT", "ACT", "TACT", "ATTACK", "A", "CATACATACATACAT",
                                          "TAXCAT", "KAT"};
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    const std::vector<Step> steps = StepsOf(level);
    SharingCounts counts(words, steps);
    Grid grid;
    grid.fill(kEmpty);
    Prng random(static_cast<std::uint64_t>(level) + 7);
    for (int round = 0; round < 3000; ++round) {
      const auto roll = random.below(100);
      if (roll == 0) {
        grid.fill(kEmpty);
        counts.restart();
      } else if (roll < 60) {
        const auto cell = static_cast<int>(random.below(kCells));
        char& at = grid[static_cast<std::size_t>(cell)];
        if (at == kEmpty) {
          at = "ACKTX"[random.below(5)];
          counts.fill(cell, at);
        } else {
          counts.empty(cell, at);
          at = kEmpty;
        }
      } else {
        const auto word = static_cast<std::size_t>(random.below(words.size()));
        ASSERT_EQ(counts.mostShared(word), CountFromScratch(grid, words[word], steps))
            << words[word] << " level " << static_cast<int>(level) << " round " << round << "\n"
            << GridText(grid);
      }
    }
  }
}

}  // namespace
}  // namespace lexigrid::maker
