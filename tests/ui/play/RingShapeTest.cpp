// RingShapeTest.cpp: the outline each direction code gets, and none for any other code.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Geometry.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

struct RingShape {
  std::int16_t direction;
  Point16 start;  // origins of the word's first and last cell, first board layout
  Point16 end;
  std::vector<platform::Point> drawn;  // pixels of the start cap, the end cap and the sides
};

TEST_F(PlayTest, EachDirectionGetsItsOwnOutline) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  const RingShape kShapes[] = {
      // Along row 0 from column 0 to column 3.
      {1,
       {184, 98},
       {268, 98},
       {{212, 98}, {184, 103}, {184, 108}, {268, 98}, {296, 108}, {240, 113}}},
      // Down to the right from (0, 0) to (3, 3).
      {2,
       {184, 98},
       {268, 164},
       {{189, 108}, {189, 103}, {194, 98}, {201, 98},  // start cap
        {276, 179}, {288, 179}, {292, 174},             // end cap
        {232, 143}, {247, 133}}},                       // halfway along the sides
      // Down column 0 from row 0 to row 3: the sides end at different heights of the last cell.
      {3,
       {184, 98},
       {184, 164},
       {{188, 113}, {192, 98}, {208, 103},   // start cap
        {188, 174}, {204, 179}, {208, 164},  // end cap
        {188, 140}, {208, 113}}},            // the sides
      // Down to the left from (3, 0) to (0, 3).
      {4,
       {268, 98},
       {184, 164},
       {{278, 98}, {286, 98}, {291, 103},    // start cap
        {188, 169}, {188, 174}, {192, 179},  // end cap
        {233, 133}, {245, 144}}},            // halfway along the sides
  };
  const platform::Colour red = platform::Rgb(255, 0, 0);
  state->ringColour = red;
  for (const RingShape& shape : kShapes) {
    SCOPED_TRACE(shape.direction);
    window->PaintLetters();
    state->ringStart = shape.start;
    state->ringEnd = shape.end;
    window->DrawRing(shape.direction);
    for (const platform::Point& p : shape.drawn) {
      EXPECT_EQ(red, Pixel(p.x, p.y)) << p.x << ", " << p.y;
    }
  }
}

TEST_F(PlayTest, ADirectionOutsideOneToFourDrawsNothing) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  const platform::Rect frame = BoardFrame();
  const std::vector<platform::Colour> before = Pixels(frame);
  state->ringStart = Point16{184, 98};
  state->ringEnd = Point16{268, 98};
  for (std::int16_t direction : {0, 5, -1, 100}) {
    window->DrawRing(direction);
    EXPECT_TRUE(before == Pixels(frame)) << direction;
  }
}

}  // namespace
}  // namespace lexigrid::playtest
