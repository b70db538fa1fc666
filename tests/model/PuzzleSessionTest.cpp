// PuzzleSessionTest.cpp: starting a read puzzle, clearing it, removing a row, replaying finds.
#include "model/PuzzleSession.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameState.h"
#include "model/WordMatching.h"
#include "tests/model/WordStores.h"

namespace lexigrid {
namespace {

using test::Entries;
using test::FillWords;
using test::WordRow;

struct Stores {
  std::vector<std::string> words, starts, ends, directions;
  friend bool operator==(const Stores&, const Stores&) = default;
};

Stores ReadStores(GameState& state) {
  return {Entries(*state.wordList), Entries(*state.startStore), Entries(*state.endStore),
          Entries(*state.directionStore)};
}

// W1..W4 down columns 0..3, each from row 0 to row 4 (cell numbers 1-5, 16-20, 31-35, 46-50).
const std::vector<WordRow> kFourWords = {
    {"W1", "1", "5", "3"}, {"W2", "16", "20", "3"}, {"W3", "31", "35", "3"}, {"W4", "46", "50", "3"}};

void SetFinds(GameState& state, const std::vector<FoundWord>& finds) {
  state.foundCount = static_cast<std::int16_t>(finds.size());
  for (std::size_t i = 0; i < finds.size(); ++i) state.found[i] = finds[i];
}

TEST(StartLoadedPuzzle, CopiesTheReadPuzzleIntoTheStores) {
  GameState state;
  // A grid line of 17 letters: the rest of the 225 cells are blank.
  state.gridLine = "ABCDEFGHIJKLMNOPQ";
  state.puzzleWordCount = 2;
  state.puzzleWords[0] = PuzzleWord{"ZEBRA", "1", "61", "1"};
  state.puzzleWords[1] = PuzzleWord{"ASP", "2", "4", "3"};
  // A third record beyond the count is not copied.
  state.puzzleWords[2] = PuzzleWord{"GHOST", "9", "10", "3"};
  state.foundCount = 4;
  state.unsavedProgress = true;
  state.elapsedSeconds = 77;
  StartLoadedPuzzle(state);

  const std::vector<std::string> letters = Entries(*state.letterStore);
  ASSERT_EQ(225u, letters.size());
  EXPECT_EQ("A", letters[0]);
  EXPECT_EQ("P", letters[15]);  // row 1, column 0
  EXPECT_EQ("Q", letters[16]);
  EXPECT_EQ(" ", letters[17]);
  EXPECT_EQ(" ", letters[224]);
  EXPECT_EQ((Stores{{"ZEBRA", "ASP"}, {"1", "2"}, {"61", "4"}, {"1", "3"}}), ReadStores(state));
  EXPECT_EQ(2, state.wordsLeft);
  EXPECT_TRUE(state.puzzleActive);
  EXPECT_TRUE(state.loadOk);
  EXPECT_TRUE(state.clockRunning);
  EXPECT_FALSE(state.unsavedProgress);
  EXPECT_EQ(0, state.foundCount);
  EXPECT_EQ(77, state.elapsedSeconds);
}

TEST(StartLoadedPuzzle, APuzzleOfNoWordsStartsWithAnEmptyList) {
  GameState state;
  state.gridLine = std::string(225, 'X');
  StartLoadedPuzzle(state);
  EXPECT_EQ(225, state.letterStore->count());
  EXPECT_EQ(0, state.wordList->count());
  EXPECT_EQ(0, state.wordsLeft);
  EXPECT_TRUE(state.puzzleActive);
}

TEST(ClearPuzzle, EmptiesTheStoresAndEndsThePuzzle) {
  GameState state;
  FillWords(state, kFourWords);
  state.letterStore->append("A");
  state.foundCount = 2;
  state.puzzleActive = true;
  state.unsavedProgress = true;
  ClearPuzzle(state);
  for (const TextStore* store : {state.wordList.get(), state.letterStore.get(), state.startStore.get(),
                                 state.endStore.get(), state.directionStore.get()}) {
    EXPECT_EQ(0, store->count());
  }
  EXPECT_EQ(0, state.foundCount);
  EXPECT_FALSE(state.puzzleActive);
  EXPECT_EQ(4, state.wordsLeft);
  EXPECT_TRUE(state.unsavedProgress);
}

TEST(RemoveWord, TheFourStoresLoseTheSameRow) {
  GameState state;
  FillWords(state, kFourWords);
  RemoveWord(state, 1);
  EXPECT_EQ((Stores{{"W1", "W3", "W4"}, {"1", "31", "46"}, {"5", "35", "50"}, {"3", "3", "3"}}),
            ReadStores(state));
  EXPECT_EQ(3, state.wordsLeft);
}

TEST(ReplayFoundWords, RebuildsTheStoresOfTheMomentOfSaving) {
  GameState played;
  FillWords(played, kFourWords);
  for (const auto& [press, release] : {std::pair<CellId, CellId>{330, 334}, {304, 300}, {345, 349}}) {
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
