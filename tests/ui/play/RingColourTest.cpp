// RingColourTest.cpp: the right button and the Color button step every ring through eight colours.
#include <gtest/gtest.h>

#include "model/BoardGeometry.h"
#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"
#include "platform/WindowProbe.h"

namespace lexigrid::playtest {
namespace {

using platform::Rgb;

TEST_F(PlayTest, RingColourStepsThroughEightColoursAndBack) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  DragCells(0, 0, 3, 0);  // CATS
  ASSERT_EQ(1, state->foundCount);

  struct Step {
    std::int16_t index;
    platform::Colour colour;
  };
  static const Step kCycle[] = {
      {2, Rgb(255, 255, 255)}, {3, Rgb(0, 0, 0)},     {4, Rgb(255, 0, 0)},
      {5, Rgb(0, 255, 0)},     {6, Rgb(0, 0, 255)},   {7, Rgb(255, 255, 0)},
      {8, Rgb(128, 128, 128)}, {1, Rgb(0, 255, 255)},
  };
  // A pixel of the CATS ring (where its start cap begins) and of the DOGS ring (the top of its
  // start cap, 8 pixels right of its first cell's origin).
  const platform::Point cats{212, 98};
  const platform::Point dogsCell = CellCentre(5, 2);
  const platform::Point dogs{dogsCell.x - kCellWidth / 2 + 8, dogsCell.y - kCellHeight / 2};
  bool rightButton = true;
  for (const Step& step : kCycle) {
    if (rightButton) {
      platform::Dispatch(*window,
                         platform::Message{.msg = platform::Msg::RButtonDown, .x = 3, .y = 3});
    } else {
      Command(ids::kColor);
    }
    rightButton = !rightButton;
    EXPECT_EQ(step.index, state->ringColourIndex);
    EXPECT_EQ(step.colour, state->ringColour) << "entry " << step.index;
    EXPECT_EQ(step.colour, Pixel(cats.x, cats.y)) << "entry " << step.index;
  }

  // A word found after a change gets the new colour, which all rings share.
  Command(ids::kColor);
  DragCells(5, 5, 5, 2);  // DOGS
  ASSERT_EQ(2, state->foundCount);
  EXPECT_EQ(Rgb(255, 255, 255), Pixel(dogs.x, dogs.y));
  EXPECT_EQ(Rgb(255, 255, 255), Pixel(cats.x, cats.y));
}

TEST_F(PlayTest, RingColourStaysWhileNoPuzzleIsActive) {
  platform::Dispatch(*window,
                     platform::Message{.msg = platform::Msg::RButtonDown, .x = 200, .y = 200});
  Command(ids::kColor);
  EXPECT_EQ(1, state->ringColourIndex);
  EXPECT_EQ(Rgb(0, 255, 255), state->ringColour);
}

}  // namespace
}  // namespace lexigrid::playtest
