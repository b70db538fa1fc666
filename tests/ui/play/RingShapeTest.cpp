// RingShapeTest.cpp: the outline each direction code gets, and none for any other code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

struct Cell {
  int column, row;
};

struct RingShape {
  std::int16_t direction;
  Cell start;  // the word's first and last cell; origins in the first board layout
  Cell end;
  std::vector<platform::Point> drawn;  // pixels of the start cap, the end cap and the sides
};

// Cell number of (column, row), as a puzzle file holds it.
std::string Number(Cell c) { return std::to_string(c.column * 15 + c.row + 1); }

// A book of one puzzle: the word from start to end with this direction, and a second word in
// the far corner, left to find, so that the find does not complete the puzzle.
void WriteOneWordPuzzle(Cell start, Cell end, const std::string& direction) {
  WriteFile("LEXIGRID.BK", BookFileText("Shapes\r\nSHAPES\r\n"));
  WriteFile("SHAPES.PZ",
            PuzzleFileText(kSecondGrid, "RING\r\n" + Number(start) + "\r\n" + Number(end) + "\r\n" +
                                            direction + "\r\nREST\r\n211\r\n225\r\n3\r\n"));
}

TEST_F(PlayTest, EachDirectionGetsItsOwnOutline) {
  // clang-format off
  const RingShape kShapes[] = {
      // Along row 0 from column 0 to column 3.
      {1,
       {0, 0},
       {3, 0},
       {{212, 98}, {184, 103}, {184, 108}, {268, 98}, {296, 108}, {240, 113}}},
      // Down to the right from (0, 0) to (3, 3).
      {2,
       {0, 0},
       {3, 3},
       {{189, 108}, {189, 103}, {194, 98}, {201, 98},  // start cap
        {276, 179}, {288, 179}, {292, 174},             // end cap
        {232, 143}, {247, 133}}},                       // halfway along the sides
      // Down column 0 from row 0 to row 3: the sides end at different heights of the last cell.
      {3,
       {0, 0},
       {0, 3},
       {{188, 113}, {192, 98}, {208, 103},   // start cap
        {188, 174}, {204, 179}, {208, 164},  // end cap
        {188, 140}, {208, 113}}},            // the sides
      // Down to the left from (3, 0) to (0, 3).
      {4,
       {3, 0},
       {0, 3},
       {{278, 98}, {286, 98}, {291, 103},    // start cap
        {188, 169}, {188, 174}, {192, 179},  // end cap
        {233, 133}, {245, 144}}},            // halfway along the sides
  };
  // clang-format on
  const platform::Colour red = platform::Rgb(255, 0, 0);
  for (const RingShape& shape : kShapes) {
    SCOPED_TRACE(shape.direction);
    OpenFreshWindow();
    WriteOneWordPuzzle(shape.start, shape.end, std::to_string(shape.direction));
    OpenPuzzle(0);
    state->ringColour = red;
    DragCells(shape.start.column, shape.start.row, shape.end.column, shape.end.row);
    ASSERT_EQ(1, state->foundCount);
    for (const platform::Point& p : shape.drawn) {
      EXPECT_EQ(red, Pixel(p.x, p.y)) << p.x << ", " << p.y;
    }
  }
}

TEST_F(PlayTest, ADirectionOutsideOneToFourDrawsNothing) {
  for (const char* direction : {"0", "5", "-1", "100"}) {
    SCOPED_TRACE(direction);
    OpenFreshWindow();
    WriteOneWordPuzzle({0, 0}, {3, 0}, direction);
    OpenPuzzle(0);
    const platform::Rect frame = BoardFrame();
    const std::vector<platform::Colour> before = Pixels(frame);
    DragCells(0, 0, 3, 0);
    ASSERT_EQ(1, state->foundCount);
    EXPECT_TRUE(before == Pixels(frame));
  }
}

}  // namespace
}  // namespace lexigrid::playtest
