// SaveAndFunTest.cpp: when Save writes and when it stays silent, and the Fun button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

TEST_F(PlayTest, SaveWritesOnlyUnsavedProgressAndListsThePuzzleOnce) {
  Command(ids::kSave);  // no puzzle
  EXPECT_TRUE(Log().empty());

  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  ClearLog();
  Command(ids::kSave);  // nothing found yet
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(FileExists("SECOND.SPZ"));

  DragCells(0, 0, 3, 0);
  Answer(EndWith(platform::kIdCancel));  // a notice: Cancel counts like Ok
  Command(ids::kSave);
  EXPECT_FALSE(state->unsavedProgress);
  ClearLog();
  Command(ids::kSave);  // saved already
  EXPECT_TRUE(Log().empty());

  // A later save of the same puzzle rewrites its progress and keeps one entry for it.
  DragCells(5, 2, 5, 5);
  state->elapsedSeconds = 12;
  Answer(EndWith(platform::kIdOk));
  Command(ids::kSave);
  EXPECT_EQ(
      "12\r\n"
      "0\r\n300\r\n345\r\n1\r\n"
      "0\r\n377\r\n380\r\n3\r\n",
      ReadFile("SECOND.SPZ"));
  EXPECT_EQ(BookFileText("Pets\r\nSECOND\r\n"), ReadFile("LEXIGRID.SBK"));
  EXPECT_TRUE(state->puzzleActive);
  EXPECT_TRUE(window->timerRunning(1));
}

TEST_F(PlayTest, FunBeepsThenOffersMorePuzzlesAndChangesNothing) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  DragCells(0, 0, 3, 0);
  Answer(EndWith(platform::kIdOk));
  ClearLog();
  Command(ids::kFun);
  EXPECT_EQ(std::vector<std::string>({"beep 0", "dialog More FUN puzzles!"}), Log());
  EXPECT_TRUE(state->puzzleActive);
  EXPECT_TRUE(state->unsavedProgress);
  EXPECT_EQ(1, state->foundCount);
}

}  // namespace
}  // namespace lexigrid::playtest
