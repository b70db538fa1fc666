// RoadOfAGameTest.cpp: one game from opening a book to restoring its saved progress.
#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

constexpr platform::Colour kGrey = platform::Rgb(128, 128, 128);
constexpr platform::Colour kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Colour kCyan = platform::Rgb(0, 255, 255);

// The ring of a word along row 0 from column 0 to column 3, with the first board layout:
// both caps, and the two sides joining them.
constexpr platform::Point kFirstRowRing[] = {
    {212, 98}, {184, 103}, {184, 108}, {212, 113},  // start cap, round the left of column 0
    {268, 98}, {296, 103}, {296, 108},              // end cap, round the right of column 3
    {240, 98}, {240, 113},                          // the sides
};

struct Stores {
  std::vector<std::string> words, starts, ends, directions;
  friend bool operator==(const Stores&, const Stores&) = default;
};

Stores ReadStores(GameState& state) {
  return {Entries(*state.wordList), Entries(*state.startStore), Entries(*state.endStore),
          Entries(*state.directionStore)};
}

bool AnyPixelOtherThan(const std::vector<platform::Colour>& pixels, platform::Colour colour) {
  for (platform::Colour p : pixels) {
    if (p != colour) return true;
  }
  return false;
}

TEST_F(PlayTest, OneGameOpenFindSaveAndRestore) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  ASSERT_TRUE(state->puzzleActive);
  EXPECT_EQ("SECOND", state->currentFileName);
  EXPECT_EQ("Pets", state->currentTitle);
  EXPECT_EQ("Pets", window->itemText(ids::kPuzzleTitle));
  EXPECT_EQ(0, state->wordList->selectedIndex());
  EXPECT_EQ(3, state->wordsLeft);
  EXPECT_TRUE(window->timerRunning(1));
  EXPECT_EQ(std::vector<std::string>({"CATS", "DOGS", "ANT"}), Entries(*state->wordList));
  EXPECT_EQ(225, state->letterStore->count());

  // The grey board with its black outline, and a letter drawn in the first cell.
  const platform::Rect frame = BoardFrame();
  EXPECT_EQ(kBlack, Pixel(frame.left, frame.top));
  EXPECT_EQ(kGrey, Pixel(frame.left + 2, frame.top + 2));
  const Rect16& first = state->layout.firstCell;
  const platform::Rect firstCell{first.left, first.top, first.right, first.bottom};
  EXPECT_TRUE(AnyPixelOtherThan(Pixels(firstCell), kGrey));

  // CATS, dragged from its last letter to its first.
  DragCells(3, 0, 0, 0);
  ASSERT_EQ(1, state->foundCount);
  EXPECT_EQ((FoundWord{0, 300, 345, 1}), state->found[0]);
  for (const platform::Point& p : kFirstRowRing) {
    EXPECT_EQ(kCyan, Pixel(p.x, p.y)) << "ring pixel " << p.x << ", " << p.y;
  }
  EXPECT_EQ(std::vector<std::string>({"DOGS", "ANT"}), Entries(*state->wordList));
  EXPECT_EQ(2, state->wordsLeft);
  EXPECT_TRUE(state->unsavedProgress);

  // DOGS, the other way round.
  DragCells(5, 2, 5, 5);
  ASSERT_EQ(2, state->foundCount);
  EXPECT_EQ((FoundWord{0, 377, 380, 3}), state->found[1]);

  state->elapsedSeconds = 95;
  Answer(EndWith(platform::kIdOk));
  ClearLog();
  Command(ids::kSave);
  EXPECT_EQ(std::vector<std::string>({"beep 0", "dialog NOTE: Puzzle has been saved!"}), Log());
  EXPECT_FALSE(state->unsavedProgress);
  EXPECT_TRUE(state->puzzleActive);
  EXPECT_EQ(
      "95\r\n"
      "0\r\n300\r\n345\r\n1\r\n"
      "0\r\n377\r\n380\r\n3\r\n",
      ReadFile("SECOND.SPZ"));
  EXPECT_EQ(BookFileText("Pets\r\nSECOND\r\n"), ReadFile("LEXIGRID.SBK"));

  const Stores saved = ReadStores(*state);
  const std::vector<platform::Colour> board = Pixels(frame);

  // The next run of the game.
  OpenFreshWindow();
  Answer(PickRowThenEnd(0, platform::kIdOk));
  Command(ids::kRestore);
  ASSERT_TRUE(state->puzzleActive);
  EXPECT_FALSE(state->unsavedProgress);
  EXPECT_EQ("Pets", window->itemText(ids::kPuzzleTitle));
  EXPECT_EQ(1, state->wordsLeft);
  EXPECT_EQ(0, state->wordList->selectedIndex());
  EXPECT_EQ(saved, ReadStores(*state));
  ASSERT_EQ(2, state->foundCount);
  EXPECT_EQ((FoundWord{0, 300, 345, 1}), state->found[0]);
  EXPECT_EQ((FoundWord{0, 377, 380, 3}), state->found[1]);
  EXPECT_EQ(95, state->elapsedSeconds);
  EXPECT_TRUE(window->timerRunning(1));
  EXPECT_TRUE(board == Pixels(frame)) << "the restored board differs from the saved one";
}

TEST_F(PlayTest, RealMouseButtonsFindAWord) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  const platform::Point from = CellCentre(0, 0);
  const platform::Point to = CellCentre(3, 0);
  QTest::mousePress(window->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(from.x, from.y));
  QTest::mouseRelease(window->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(to.x, to.y));
  EXPECT_EQ(1, state->foundCount);
  EXPECT_EQ(std::vector<std::string>({"DOGS", "ANT"}), Entries(*state->wordList));
}

}  // namespace
}  // namespace lexigrid::playtest
