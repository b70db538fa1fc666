// PuzzleLoadingTest.cpp: what the stores hold once a puzzle has started, for puzzles that are
// short of letters or of words.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

struct OddPuzzle {
  const char* name;
  std::string grid;
  std::string words;
  std::int16_t wordsLeft;
  std::string lastLetter;  // letterStore entry 224
};

TEST_F(PlayTest, StartedPuzzleFillsEveryCellAndItsWords) {
  const OddPuzzle kCases[] = {
      {"a full grid", std::string(kSecondGrid), std::string(kSecondWords), 3, "B"},
      {"a letter line that stops short", "ABCDEFGHIJKLMNOPQRST", "TOP\r\n1\r\n31\r\n1\r\n", 1, " "},
      {"no words at all", std::string(kFirstGrid), "", 0, "F"},
  };
  for (const OddPuzzle& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenFreshWindow();
    WriteFile("LEXIGRID.BK", BookFileText("Odd\r\nODD\r\n"));
    WriteFile("ODD.PZ", PuzzleFileText(c.grid, c.words));
    OpenPuzzle(0);
    ASSERT_TRUE(state->puzzleActive);
    EXPECT_TRUE(window->timerRunning(1));
    EXPECT_EQ(c.wordsLeft, state->wordsLeft);
    EXPECT_EQ(c.wordsLeft, state->wordList->count());
    EXPECT_EQ(c.wordsLeft, state->startStore->count());
    const std::vector<std::string> letters = Entries(*state->letterStore);
    ASSERT_EQ(225u, letters.size());
    EXPECT_EQ(std::string(1, c.grid[0]), letters[0]);
    EXPECT_EQ(std::string(1, c.grid[16]), letters[16]);  // row 1, column 1
    EXPECT_EQ(c.lastLetter, letters[224]);
    // Nothing is found by a drag over cells that hold no word's ends.
    DragCells(7, 7, 9, 9);
    EXPECT_EQ(0, state->foundCount);
    EXPECT_TRUE(state->puzzleActive);
  }
}

TEST_F(PlayTest, SecondPuzzleRestartsTheClockFromTheCallersCount) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  state->elapsedSeconds = 30;
  window->setItemText(ids::kClock, "00:30");
  OpenPuzzle(0);
  EXPECT_EQ(0, state->elapsedSeconds);
  EXPECT_EQ("00:00", window->itemText(ids::kClock));
  EXPECT_TRUE(window->timerRunning(1));
  EXPECT_EQ("Small Start", window->itemText(ids::kPuzzleTitle));
}

TEST_F(PlayTest, TimerOneRunsFromAPuzzleStartToItsLastWord) {
  WriteTwoPuzzleBook();
  EXPECT_FALSE(window->timerRunning(1));
  OpenPuzzle(0);
  EXPECT_TRUE(window->timerRunning(1));
  Answer(EndWith(ids::kOk));  // COMPLETE
  Answer(EndWith(ids::kOk));  // MORE_FUN
  DragCells(0, 0, 2, 0);
  EXPECT_FALSE(window->timerRunning(1));
  // A failed load stops the clock once more: a stopped clock stays stopped.
  std::remove("FIRST.PZ");
  Answer(PickRowThenEnd(0, ids::kOk));
  Answer(EndWith(ids::kOk));  // "Puzzle file not found!"
  Command(ids::kOpen);
  EXPECT_FALSE(window->timerRunning(1));
  EXPECT_EQ(state->elapsedSeconds, 0);
}

}  // namespace
}  // namespace lexigrid::playtest
