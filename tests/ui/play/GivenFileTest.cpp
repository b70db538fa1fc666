// GivenFileTest.cpp: the game started on a puzzle file plays it at once; started on a book it
// opens that book's selection first.
#include <gtest/gtest.h>

#include <QTest>

#include <cstdio>

#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

using FirstCommand = BoardWindow::FirstCommand;

TEST_F(PlayTest, AGivenPuzzleIsPlayedOnceTheWindowShows) {
  WriteTwoPuzzleBook();
  state->currentFileName = "SECOND";
  state->currentTitle = "Pets";
  // The name and title are already in the state, so no selection dialog is needed and the log
  // stays empty. The load waits for the event loop, which qWaitFor runs for up to five seconds.
  window->BeginWith(FirstCommand::PlayGivenPuzzle);
  EXPECT_FALSE(state->puzzleActive);  // not before the loop runs
  ASSERT_TRUE(QTest::qWaitFor([&] { return state->puzzleActive; }, 5000));
  EXPECT_EQ((std::vector<std::string>{"CATS", "DOGS", "ANT"}), Entries(*state->wordList));
  EXPECT_EQ("Pets", window->itemText(ids::kPuzzleTitle));
  EXPECT_TRUE(state->clockRunning);
  EXPECT_TRUE(Log().empty());
}

TEST_F(PlayTest, AGivenPuzzleThatIsMissingIsToldAsOpenWouldTellIt) {
  state->currentFileName = "GONE";
  state->currentTitle = "GONE";
  Answer(EndWith(platform::kIdOk));
  window->BeginWith(FirstCommand::PlayGivenPuzzle);
  // Waits on the log because puzzleActive stays false when the load fails.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Log().empty(); }, 5000));
  EXPECT_EQ("dialog ERROR: Puzzle file not found!", Log().back());
  EXPECT_FALSE(state->puzzleActive);
}

TEST_F(PlayTest, AGivenBookOffersItsPuzzlesFirst) {
  WriteTwoPuzzleBook();
  WriteFile("CLASS.BK", ReadFile("LEXIGRID.BK"));
  // With the default book gone, the rows can come only from CLASS.BK, found through bookBaseName.
  std::remove("LEXIGRID.BK");
  state->bookBaseName = "CLASS";
  // Rows count from 0, so row 1 is the second puzzle, Pets in SECOND.
  Answer(PickRowThenEnd(1, platform::kIdOk));
  window->BeginWith(FirstCommand::OpenBook);
  ASSERT_TRUE(QTest::qWaitFor([&] { return state->puzzleActive; }, 5000));
  EXPECT_EQ("Pets", state->currentTitle);
  EXPECT_EQ("SECOND", state->currentFileName);
}

}  // namespace
}  // namespace lexigrid::playtest
