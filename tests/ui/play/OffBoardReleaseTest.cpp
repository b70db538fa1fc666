// OffBoardReleaseTest.cpp: a drag released off the grid finds nothing, even where the cell
// arithmetic of that point names a word's end.
#include <gtest/gtest.h>

#include "model/BoardGeometry.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

struct OffBoardRelease {
  const char* name;
  int dx;  // from the grid's origin
  int dy;
};

TEST_F(PlayTest, ReleaseOffTheBoardMatchesNothing) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  const Rect16& first = state->layout.firstCell;
  // CATS runs along row 0 from column 0 (cell 300) to column 3 (cell 345). Less than one cell
  // left of or above the grid, the column or row offset truncates to 0, so these points count
  // as cell 300 when the board test is left out.
  const OffBoardRelease kCases[] = {
      {"left of the grid", -5, kCellHeight / 2},
      {"above the grid", kCellWidth / 2, -3},
      {"left of and above the grid", -1, -1},
  };
  const platform::Point press = CellCentre(3, 0);
  for (const OffBoardRelease& c : kCases) {
    SCOPED_TRACE(c.name);
    const int x = first.left + c.dx;
    const int y = first.top + c.dy;
    ASSERT_EQ(300,
              CellAt(state->layout, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
    Press(press.x, press.y);
    MoveTo(x, y);
    ReleaseAt(x, y);
    EXPECT_FALSE(state->dragging);
    EXPECT_EQ(0, state->foundCount);
    EXPECT_EQ(3, state->wordsLeft);
  }
  // The same drag released on the first cell finds the word.
  const platform::Point onBoard = CellCentre(0, 0);
  Press(press.x, press.y);
  ReleaseAt(onBoard.x, onBoard.y);
  EXPECT_EQ(1, state->foundCount);
}

}  // namespace
}  // namespace lexigrid::playtest
