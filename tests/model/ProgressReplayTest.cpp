// ProgressReplayTest.cpp: replaying saved finds, and refusing finds this puzzle cannot have given.
#include "model/ProgressReplay.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameState.h"
#include "model/WordMatching.h"
#include "tests/model/WordStores.h"

namespace lexigrid {
namespace {

using test::Entries;
using test::FillWords;
using test::kFourWords;
using test::ReadStores;
using test::Stores;
using test::WordRow;

void SetFinds(GameState& state, const std::vector<FoundWord>& finds) {
  state.foundCount = static_cast<std::int16_t>(finds.size());
  for (std::size_t i = 0; i < finds.size(); ++i) state.found[i] = finds[i];
}

TEST(ReplayFoundWords, RebuildsTheStoresOfTheMomentOfSaving) {
  GameState played;
  FillWords(played, kFourWords);
  for (const auto& [press, release] :
       {std::pair<CellId, CellId>{330, 334}, {304, 300}, {345, 349}}) {
    played.pressCell = press;
    played.releaseCell = release;
    ASSERT_TRUE(MatchSelection(played, press, release)) << press;
    RecordFoundWord(played, RingDrawer{});
  }
  ASSERT_EQ(3, played.foundCount);
  EXPECT_EQ(2, played.found[0].listIndex);
  EXPECT_EQ(0, played.found[1].listIndex);
  EXPECT_EQ(1, played.found[2].listIndex);

  // The restore: fresh stores, then each record's deletion in order.
  GameState restored;
  FillWords(restored, kFourWords);
  restored.wordList->select(-1);
  restored.elapsedSeconds = 95;
  SetFinds(restored, {played.found[0], played.found[1], played.found[2]});
  ASSERT_TRUE(ReplayFoundWords(restored));
  EXPECT_EQ((std::vector<std::string>{"W2"}), Entries(*restored.wordList));
  EXPECT_EQ(ReadStores(played), ReadStores(restored));
  EXPECT_EQ(1, restored.wordsLeft);
  EXPECT_EQ(3, restored.foundCount);
  EXPECT_EQ(95, restored.elapsedSeconds);
  EXPECT_EQ(0, restored.wordList->selectedIndex());
}

TEST(ReplayFoundWords, AcceptsWhatFindingCanRecord) {
  struct Case {
    const char* name;
    std::vector<WordRow> words;
    std::vector<FoundWord> finds;
    std::vector<std::string> left;
  };
  // clang-format off
  const Case kCases[] = {
      {"no finds", kFourWords, {}, {"W1", "W2", "W3", "W4"}},
      {"every word, last first",
       kFourWords,
       {{3, 345, 349, 3}, {2, 330, 334, 3}, {1, 315, 319, 3}, {0, 300, 304, 3}},
       {}},
      // Of two words with the same ends, the later one can be found once the first has gone.
      {"twin words",
       {{"TOP", "1", "3", "3"}, {"POT", "1", "3", "3"}},
       {{0, 300, 302, 3}, {0, 300, 302, 3}},
       {}},
      // A direction outside 1..4 is recorded as the puzzle file gives it.
      {"odd direction", {{"ODD", "1", "3", "7"}, {"EVEN", "16", "18", "3"}}, {{0, 300, 302, 7}}, {"EVEN"}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    GameState state;
    FillWords(state, c.words);
    SetFinds(state, c.finds);
    EXPECT_TRUE(ReplayFoundWords(state)) << c.name;
    EXPECT_EQ(c.left, Entries(*state.wordList)) << c.name;
    EXPECT_EQ(static_cast<int>(c.left.size()), state.wordsLeft) << c.name;
    EXPECT_EQ(static_cast<int>(c.finds.size()), state.foundCount) << c.name;
  }
}

TEST(ReplayFoundWords, RefusesRecordsThatNoFindOfThisPuzzleGives) {
  struct Case {
    const char* name;
    std::vector<FoundWord> finds;
  };
  const Case kCases[] = {
      // Rows that do not exist at that point of the replay.
      {"index past the list", {{4, 345, 349, 3}}},
      {"negative index", {{-1, 300, 304, 3}}},
      {"index gone after earlier finds", {{3, 345, 349, 3}, {2, 330, 334, 3}, {2, 330, 334, 3}}},
      {"more finds than words",
       {{0, 300, 304, 3}, {0, 315, 319, 3}, {0, 330, 334, 3}, {0, 345, 349, 3}, {0, 300, 304, 3}}},
      // A row that exists, with cells or a direction that finding it does not record.
      {"another row's cells", {{0, 315, 319, 3}}},
      {"wrong start cell", {{1, 316, 319, 3}}},
      {"wrong end cell", {{1, 315, 318, 3}}},
      {"ends swapped", {{1, 319, 315, 3}}},
      {"cell numbers, not cell ids", {{1, 16, 20, 3}}},
      {"wrong direction", {{1, 315, 319, 1}}},
      // An empty line after the last record reads as a record of four zeros.
      {"empty last record", {{0, 300, 304, 3}, {0, 0, 0, 0}}},
      // The last record cut short after its index.
      {"cut record", {{1, 315, 319, 3}, {1, 0, 0, 0}}},
      // A good record after a bad one changes nothing.
      {"bad then good", {{2, 300, 304, 3}, {0, 300, 304, 3}}},
  };
  for (const Case& c : kCases) {
    GameState state;
    FillWords(state, kFourWords);
    state.elapsedSeconds = 1234;
    SetFinds(state, c.finds);
    const Stores before = ReadStores(state);
    EXPECT_FALSE(ReplayFoundWords(state)) << c.name;
    EXPECT_EQ(before, ReadStores(state)) << c.name;
    EXPECT_EQ(4, state.wordsLeft) << c.name;
    EXPECT_EQ(0, state.foundCount) << c.name;
    EXPECT_EQ(0, state.elapsedSeconds) << c.name;
    EXPECT_EQ(0, state.wordList->selectedIndex()) << c.name;
  }
}

TEST(ReplayFoundWords, RefusesARowThatCanNeverBeFound) {
  // Cells that do not convert give 299, which no press on the board yields.
  GameState state;
  FillWords(state, {{"BAD", "X1", "", "1"}, {"GOOD", "1", "3", "3"}});
  SetFinds(state, {{0, 299, 299, 1}});
  EXPECT_FALSE(ReplayFoundWords(state));
  EXPECT_EQ(2, state.wordList->count());
}

}  // namespace
}  // namespace lexigrid
