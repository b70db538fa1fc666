// PlacementTest.cpp: where words go by level, the ring record of each direction, and whole puzzles.
#include <gtest/gtest.h>

#include <set>

#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/WordList.h"
#include "tools/maker/WordPlacer.h"

namespace lexigrid::maker {
namespace {

// Checks word placement at three depths: the placer run directly on letter strings, the conversion
// of one placement to its ring record, and whole puzzles made from a request. Word texts go
// through the word list first, and its entries then feed either the placer or a request with level
// and seed. Seeds are fixed, so a failure repeats on the next run. Grid cells are indexed row by
// row while ring cells count down the columns from 1, and the tests convert between the two.
std::vector<MakerWord> Words(const std::vector<std::string>& given) {
  const WordListResult list = MakeWordList(given);
  // EXPECT and not ASSERT, because a fatal gtest assertion only compiles in a function returning
  // void.
  EXPECT_TRUE(list.refusals.empty());
  return list.words;
}

// An unset pick places the whole list. Budget comes last, so a caller that sets only a budget must
// pass nullopt for pick.
MakeRequest Request(const std::vector<MakerWord>& words, Level level, std::uint64_t seed,
                    std::optional<std::size_t> pick = std::nullopt,
                    std::optional<long> budget = std::nullopt) {
  MakeRequest request;
  request.words = words;
  request.level = level;
  request.seed = seed;
  request.pick = pick;
  request.budget = budget;
  return request;
}

// No entry is contained in another, and none is a palindrome. The exactly-once test depends on
// this: LION beside a LIONESS would be read twice however well both were placed. "Polar bear" is
// the one entry whose shown text differs from its grid letters.
const std::vector<std::string> kAnimals = {
    "GIRAFFE", "ZEBRA", "LION",   "Polar bear", "HIPPO",  "MONKEY",  "PANDA", "TIGER",
    "KOALA",   "OTTER", "BADGER", "FERRET",     "WALRUS", "PENGUIN", "CAMEL", "LLAMA"};

struct LevelCase {
  Level level;
  std::set<std::pair<int, int>> steps;  // every step (dr, dc) the level may use
};

// The steps of all placements are pooled over 20 seeds, 16 words each, so 320 placements per
// level. Comparing the pooled set for equality catches both a forbidden direction and an allowed
// one that never turns up.
TEST(Placement, EachLevelUsesExactlyItsDirections) {
  static const LevelCase kCases[] = {
      {Level::Easy, {{0, 1}, {1, 0}}},
      {Level::Medium, {{0, 1}, {1, 0}, {1, 1}, {1, -1}}},
      {Level::Hard, {{0, 1}, {1, 0}, {1, 1}, {1, -1}, {0, -1}, {-1, 0}, {-1, -1}, {-1, 1}}},
  };
  std::vector<std::string> letters;
  for (const MakerWord& w : Words(kAnimals)) letters.push_back(w.letters);
  for (const auto& c : kCases) {
    std::set<std::pair<int, int>> used;
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
      Prng random(seed);
      const PlaceOutcome placed = PlaceWords(letters, c.level, random);
      ASSERT_TRUE(placed.complete) << static_cast<int>(c.level) << " seed " << seed;
      // Placements come back in the order of the letters passed in, so index i names the same word
      // in both.
      for (std::size_t i = 0; i < letters.size(); ++i) {
        const Placement& p = placed.placements[i];
        used.insert({p.step.dr, p.step.dc});
        // The placed word reads forward along its placement.
        for (int k = 0; k < p.length; ++k) {
          EXPECT_EQ(placed.grid[static_cast<std::size_t>(p.cellAt(k))],
                    letters[i][static_cast<std::size_t>(k)])
              << letters[i] << " level " << static_cast<int>(c.level);
        }
      }
    }
    EXPECT_EQ(used, c.steps) << "level " << static_cast<int>(c.level);
  }
}

struct RingCase {
  Placement placement;
  RingRecord ring;
};

// Each line is listed twice, once from either end, and both must give one record. For the column
// case, row 10 of column 14 is 1 + 15 * 14 + 10 = 221 and row 14 is 225; the upward word starts at
// 225 yet its record still begins with 221.
TEST(Placement, TheStartCellIsTheRingsOwnEndWhicheverWayTheWordReads) {
  // Cell number = 1 + 15 * column + row.
  static const RingCase kCases[] = {
      // Along a row (code 1): start at the left end. Row 3, columns 2..6.
      {{3, 2, {0, 1}, 5}, {34, 94, 1}},
      {{3, 6, {0, -1}, 5}, {34, 94, 1}},
      // Down-right diagonal (code 2): start at the upper left. (0,0) to (4,4).
      {{0, 0, {1, 1}, 5}, {1, 65, 2}},
      {{4, 4, {-1, -1}, 5}, {1, 65, 2}},
      // Down a column (code 3): start at the upper end. Column 14, rows 10..14.
      {{10, 14, {1, 0}, 5}, {221, 225, 3}},
      {{14, 14, {-1, 0}, 5}, {221, 225, 3}},
      // Down-left diagonal (code 4): start at the upper right. (0,14) to (14,0).
      {{0, 14, {1, -1}, 15}, {211, 15, 4}},
      {{14, 0, {-1, 1}, 15}, {211, 15, 4}},
  };
  for (const auto& c : kCases) {
    const Placement& p = c.placement;
    EXPECT_EQ(RingRecordOf(p), c.ring)
        << "from row " << p.row << " col " << p.col << " step " << p.step.dr << "," << p.step.dc;
  }
}

TEST(Placement, HardPuzzlesHoldBackwardWordsOnTheSameRingCells) {
  // At hard some words read backward: their record still starts at the ring's end, and the
  // letters from start to end spell the word reversed.
  const std::vector<MakerWord> words = Words(kAnimals);
  int backward = 0;
  for (std::uint64_t seed = 0; seed < 5; ++seed) {
    const MakeOutcome made = MakePuzzle(Request(words, Level::Hard, seed));
    ASSERT_TRUE(made.ok) << seed;
    for (const MadeWord& w : made.puzzle.words) {
      // Ring cells count from 1, so one is taken off before dividing: the quotient by 15 is the
      // column, the remainder the row. Cell 211 becomes 210, which is column 14, row 0.
      const int start = w.ring.startCell - 1;
      const int end = w.ring.endCell - 1;
      const int col0 = start / 15, row0 = start % 15, col1 = end / 15, row1 = end % 15;
      // Direction codes 1 to 4 index the first four steps, so the order of kAllSteps must match
      // the codes.
      const Step step = kAllSteps[static_cast<std::size_t>(w.ring.direction - 1)];
      // The larger of the two distances works for straight and diagonal lines alike. From 211 to
      // 15 both are 14, giving length 15. The two assertions below then prove that the coded
      // direction really leads from start to end.
      const int length = std::max(std::abs(col1 - col0), std::abs(row1 - row0)) + 1;
      ASSERT_EQ(row0 + step.dr * (length - 1), row1) << w.shown;
      ASSERT_EQ(col0 + step.dc * (length - 1), col1) << w.shown;
      std::string spelt;
      for (int k = 0; k < length; ++k) {
        // The letter line is stored by rows, unlike the ring cells: row 3, column 2 is index 47
        // here but ring cell 34.
        spelt += made.puzzle.letterLine[static_cast<std::size_t>((row0 + step.dr * k) * 15 + col0 +
                                                                 step.dc * k)];
      }
      const std::string letters = GridLetters(w.shown);
      if (spelt != letters) {
        EXPECT_EQ(std::string(spelt.rbegin(), spelt.rend()), letters) << w.shown;
        ++backward;
      }
    }
  }
  // Without this the test would also pass if no word ever read backward. The count is summed over
  // all seeds, so a single puzzle may have none.
  EXPECT_GT(backward, 0);
}

TEST(Placement, MadePuzzlesHoldEveryWordExactlyOnceAndOnlyLettersAToZ) {
  const std::vector<MakerWord> words = Words(kAnimals);
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
      const MakeOutcome made = MakePuzzle(Request(words, level, seed));
      ASSERT_TRUE(made.ok) << seed;
      ASSERT_EQ(made.puzzle.letterLine.size(), 225u);
      Grid grid{};
      for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i] = made.puzzle.letterLine[i];
        ASSERT_TRUE(grid[i] >= 'A' && grid[i] <= 'Z') << seed;
      }
      ASSERT_EQ(made.puzzle.words.size(), words.size());
      for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(made.puzzle.words[i].shown, words[i].shown);  // the list's own order
        // Counted on the finished grid, so filler letters that happen to spell a listed word again
        // fail here, as does a word that is absent.
        EXPECT_EQ(CountReadings(grid, words[i].letters), 1) << words[i].shown << " seed " << seed;
      }
    }
  }
}

TEST(Placement, TheSameSeedGivesTheSamePuzzleAndAnotherSeedAnother) {
  const std::vector<MakerWord> words = Words(kAnimals);
  const MakeOutcome first = MakePuzzle(Request(words, Level::Hard, 42));
  const MakeOutcome again = MakePuzzle(Request(words, Level::Hard, 42));
  const MakeOutcome other = MakePuzzle(Request(words, Level::Hard, 43));
  EXPECT_EQ(first.puzzle, again.puzzle);
  EXPECT_NE(first.puzzle.letterLine, other.puzzle.letterLine);
}

// Each search resumes just past the previous match. After LION at index 2 it goes on from 3, so a
// repeated word or an earlier one such as ZEBRA runs to the end of the list and fails the
// assertion.
TEST(Placement, PickDrawsThatManyWordsInListOrder) {
  const std::vector<MakerWord> words = Words(kAnimals);
  const MakeOutcome made = MakePuzzle(Request(words, Level::Medium, 7, 6));
  ASSERT_TRUE(made.ok);
  ASSERT_EQ(made.puzzle.words.size(), 6u);
  std::size_t from = 0;
  for (const MadeWord& w : made.puzzle.words) {
    std::size_t at = from;
    while (at < words.size() && words[at].shown != w.shown) ++at;
    ASSERT_LT(at, words.size()) << w.shown << " is missing from the list or out of order";
    from = at + 1;
  }
}

TEST(Placement, AFullMediumListThatFitsIsPlacedWhole) {
  // Forty words of 5 to 8 letters at medium fill the grid tightly; a search whose restarts
  // all repeated one dense packing left KOALA out at this seed.
  const std::vector<MakerWord> words = Words(
      {"BRIDGE",  "ASTEROID", "JACKET", "MUFFIN",   "VELVET", "MARBLE",   "BALLOON", "CELERY",
       "CURTAIN", "BUCKET",   "PLANET", "GRAVITY",  "TICKET", "CARPET",   "ENGINE",  "CABBAGE",
       "RIVER",   "FOREST",   "YACHT",  "PENGUIN",  "DESERT", "RADISH",   "GOPHER",  "TYPHOON",
       "FOSSIL",  "DIAMOND",  "WINDOW", "UMBRELLA", "VIOLIN", "SUNSHINE", "GLACIER", "DRAGON",
       "CASTLE",  "KOALA",    "HELMET", "CAMERA",   "HERON",  "ZEBRA",    "JASMINE", "JUNGLE"});
  const MakeOutcome made = MakePuzzle(Request(words, Level::Medium, 10));
  // The message is built only on failure, and front() on an empty vector is undefined, hence the
  // check before naming a word.
  ASSERT_TRUE(made.ok) << (made.unplaced.empty() ? "" : made.unplaced.front()) << " left out";
  EXPECT_EQ(made.puzzle.words.size(), words.size());
}

TEST(Placement, WordsThatCannotAllFitAreNamedAndNothingIsMade) {
  // Thirty-one words of fifteen letters at easy: each needs a whole row or column, and
  // there are only thirty of those.
  Prng random(5);
  std::vector<std::string> given;
  for (int i = 0; i < 31; ++i) {
    std::string word;
    // Each letter is 'A' plus 0 to 25. The generator's seed is fixed, so the same 31 words come up
    // on every run.
    for (int k = 0; k < 15; ++k) word += static_cast<char>('A' + random.below(26));
    given.push_back(word);
  }
  const WordListResult list = MakeWordList(given);
  ASSERT_TRUE(list.refusals.empty()) << list.refusals.front();
  // No arrangement exists, so the budget of 2000 keeps the search short.
  const MakeOutcome made = MakePuzzle(Request(list.words, Level::Easy, 1, std::nullopt, 2000));
  EXPECT_FALSE(made.ok);
  EXPECT_FALSE(made.unplaced.empty());
  // Which words are left out is not pinned down, only that each one named was in the given list.
  for (const std::string& word : made.unplaced) {
    EXPECT_NE(std::find(given.begin(), given.end(), word), given.end()) << word;
  }
}

}  // namespace
}  // namespace lexigrid::maker
