// CompletionTest.cpp: finding the last word, and the completed board afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

// Plays the opened puzzle's one word and samples the state twice: inside the congratulation dialog
// and after the drag returns. Both answers are queued before the drag, because the two dialogs
// open while its release is being handled.
TEST_F(PlayTest, LastWordStopsTheClockCongratulatesBeepsOffersMoreAndEndsThePuzzle) {
  WriteTwoPuzzleBook();
  OpenPuzzle(0);
  ASSERT_TRUE(state->puzzleActive);
  state->elapsedSeconds = 7;
  window->setItemText(ids::kClock, "00:07");

  // Both flags start at the opposite of the expected value, so the test fails if the dialog never
  // opens.
  bool clockRanDuringCongratulation = true;
  bool activeDuringCongratulation = false;
  std::string timeLine;
  Answer([&](platform::Window& dialog) {
    clockRanDuringCongratulation = window->timerRunning(1);
    activeDuringCongratulation = state->puzzleActive;
    timeLine = dialog.itemText(ids::kCompleteTime);
    EndWith(platform::kIdOk)(dialog);
  });
  Answer(EndWith(platform::kIdOk));  // MORE_FUN
  ClearLog();
  // Right to left, from column 2 to column 0 of the top row. This one find takes wordsLeft to 0.
  DragCells(2, 0, 0, 0);

  EXPECT_EQ(std::vector<std::string>(
                {"dialog CONGRATULATIONS!: Small Start", "beep 0", "dialog More FUN puzzles!"}),
            Log());
  EXPECT_FALSE(clockRanDuringCongratulation);
  EXPECT_TRUE(activeDuringCongratulation);
  EXPECT_EQ("completed in 00:07", timeLine);
  EXPECT_EQ("00:07", window->itemText(ids::kClock));
  EXPECT_FALSE(state->puzzleActive);
  EXPECT_TRUE(state->unsavedProgress);
  EXPECT_EQ(0, state->wordsLeft);
  EXPECT_EQ(0, state->wordList->count());

  // Afterwards the board takes no press, Save writes nothing, the colour stays.
  ClearLog();
  const platform::Point cell = CellCentre(0, 0);
  Press(cell.x, cell.y);
  EXPECT_FALSE(state->dragging);
  ReleaseAt(cell.x, cell.y);
  Command(ids::kSave);
  Command(ids::kColor);
  // The log was cleared after completion, so an empty one shows that neither Save nor the colour
  // command opened a dialog or beeped.
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(FileExists("FIRST.SPZ"));
  EXPECT_FALSE(FileExists("LEXIGRID.SBK"));
  EXPECT_EQ(1, state->ringColourIndex);

  // A repaint of the completed board leaves it erased.
  window->invalidate();
  // Paints at once, so the pixels read next come from this repaint.
  window->updateWindow();
  const platform::Rect frame = BoardFrame();
  for (const std::vector<platform::Colour> pixels = Pixels(frame); platform::Colour p : pixels) {
    ASSERT_EQ(platform::kWindowColour, p) << "the completed board was drawn again";
  }
}

}  // namespace
}  // namespace lexigrid::playtest
