// RubberBandTest.cpp: the line that follows the pointer inverts pixels and leaves no trace.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/BoardGeometry.h"
#include "platform/DeviceContext.h"
#include "platform/Geometry.h"
#include "platform/PixelLines.h"
#include "tests/ui/play/PlayFixture.h"
#include "platform/WindowProbe.h"

namespace lexigrid::playtest {
namespace {

platform::Colour Inverted(platform::Colour c) { return platform::InvertedColour(c); }

class RubberBandTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    WriteTwoPuzzleBook();
    OpenPuzzle(1);
    ASSERT_TRUE(state->puzzleActive);
    area = platform::Rect{0, 0, window->clientWidth(), window->clientHeight()};
    before = Pixels(area);
  }

  // Exactly the pixels of the line from a up to b show inverted; every other pixel is as it was.
  void ExpectOnlyLine(platform::Point a, platform::Point b) {
    std::set<std::pair<int, int>> line;
    platform::WalkLine(a, b, [&](int x, int y) { line.insert({x, y}); });
    const std::vector<platform::Colour> now = Pixels(area);
    int wrong = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const std::size_t i =
            static_cast<std::size_t>((y - area.top) * area.width() + (x - area.left));
        const platform::Colour expected = line.count({x, y}) ? Inverted(before[i]) : before[i];
        if (now[i] != expected && ++wrong <= 5) {
          ADD_FAILURE() << "pixel " << x << ", " << y << (line.count({x, y}) ? " (on" : " (off")
                        << " the line " << a.x << "," << a.y << " to " << b.x << "," << b.y
                        << ") is " << std::hex << now[i] << ", was " << before[i];
        }
      }
    }
    EXPECT_EQ(0, wrong);
  }

  void RightButton() {
    const platform::Point p = CellCentre(10, 10);
    platform::Dispatch(*window,
                       platform::Message{.msg = platform::Msg::RButtonDown, .x = p.x, .y = p.y});
  }

  platform::Rect area;
  std::vector<platform::Colour> before;
};

TEST_F(RubberBandTest, ShowsExactlyTheLineToThePointerAndRemovesItAtTheRelease) {
  const platform::Point press = CellCentre(2, 2);
  Press(press.x, press.y);
  ExpectOnlyLine(press, press);  // nothing before the first move

  const platform::Point targets[] = {
      CellCentre(9, 7),
      CellCentre(9, 7),  // the same point again leaves the same line
      CellCentre(1, 12),
      {press.x + 1, press.y},  // a long line, then a one-pixel one
      {5, 5},                  // off the board
  };
  for (const platform::Point& to : targets) {
    MoveTo(to.x, to.y);
    ExpectOnlyLine(press, to);
  }
  // Released off the board: nothing is matched, the line goes, the board is as before.
  ReleaseAt(5, 5);
  EXPECT_FALSE(state->dragging);
  EXPECT_EQ(0, state->foundCount);
  EXPECT_TRUE(before == Pixels(area)) << "the drag left a trace";
}

TEST_F(RubberBandTest, PressOffTheBoardStartsNoLine) {
  const Rect16& first = state->layout.firstCell;
  // The first column right of the grid and the first row below it.
  const platform::Point offBoard[] = {
      {first.left + kGridWidth, first.top + 5},
      {first.left + 5, first.top + kGridHeight},
      {first.left - 1, first.top + 5},
  };
  for (const platform::Point& p : offBoard) {
    Press(p.x, p.y);
    EXPECT_FALSE(state->dragging) << p.x << ", " << p.y;
    MoveTo(first.left + 100, first.top + 100);
    ReleaseAt(first.left + 100, first.top + 100);
    EXPECT_TRUE(before == Pixels(area)) << p.x << ", " << p.y;
  }
}

// A dialog or a redraw of the board in the middle of a drag ends the drag first: the release
// would never reach the window under a dialog, and a redrawn board would make the line's
// removal draw it instead.
TEST_F(RubberBandTest, ADialogOrRedrawDuringADragEndsItWithoutATrace) {
  struct Interruption {
    const char* name;
    std::function<void(RubberBandTest&)> happen;
  };
  const Interruption kInterruptions[] = {
      {"close request answered Cancel",
       [](RubberBandTest& t) {
         t.state->unsavedProgress = true;
         t.Answer(EndWith(platform::kIdCancel));  // "Current puzzle will be lost!"
         t.window->requestClose();
       }},
      {"Fun",
       [](RubberBandTest& t) {
         t.Answer(EndWith(platform::kIdOk));
         t.Command(ids::kFun);
       }},
      {"Color", [](RubberBandTest& t) { t.Command(ids::kColor); }},
  };
  for (const Interruption& c : kInterruptions) {
    before = Pixels(area);
    const platform::Point press = CellCentre(2, 2);
    Press(press.x, press.y);
    MoveTo(CellCentre(6, 9).x, CellCentre(6, 9).y);
    c.happen(*this);
    EXPECT_TRUE(AllAnswered()) << c.name;
    EXPECT_FALSE(state->dragging) << c.name;
    ExpectOnlyLine(press, press);
    // The button is up now: moves draw nothing and the late release matches nothing.
    MoveTo(CellCentre(9, 4).x, CellCentre(9, 4).y);
    ReleaseAt(CellCentre(9, 4).x, CellCentre(9, 4).y);
    ExpectOnlyLine(press, press);
    EXPECT_EQ(0, state->foundCount) << c.name;
  }
}

// The right button only changes the colour: mid-drag the rings turn to the next colour, the
// line stays exactly as it was, and the release finds the word as it would have.
TEST_F(RubberBandTest, RightButtonMidDragRecoloursAndTheDragGoesOn) {
  DragCells(3, 0, 0, 0);  // CATS, ringed in cyan
  ASSERT_EQ(1, state->foundCount);
  // The board with its ring in white and no line, then the colour brought round to cyan again.
  RightButton();
  ASSERT_EQ(2, state->ringColourIndex);
  before = Pixels(area);
  for (int i = 0; i < 7; ++i) RightButton();
  ASSERT_EQ(1, state->ringColourIndex);

  // DOGS, from (5, 2) towards (5, 5), with a right-click on the way.
  const platform::Point press = CellCentre(5, 2);
  const platform::Point halfway = CellCentre(7, 4);
  Press(press.x, press.y);
  MoveTo(halfway.x, halfway.y);
  RightButton();
  EXPECT_TRUE(state->dragging);
  EXPECT_EQ(2, state->ringColourIndex);
  ExpectOnlyLine(press, halfway);
  const platform::Point end = CellCentre(5, 5);
  MoveTo(end.x, end.y);
  ExpectOnlyLine(press, end);
  ReleaseAt(end.x, end.y);
  ASSERT_EQ(2, state->foundCount);
  EXPECT_EQ((FoundWord{0, 377, 380, 3}), state->found[1]);
  EXPECT_EQ(std::vector<std::string>({"ANT"}), Entries(*state->wordList));
  // Both rings in white, and a full repaint changes nothing: no trace of the line is left.
  EXPECT_EQ(platform::Rgb(255, 255, 255), Pixel(184, 103));  // CATS's start cap
  const std::vector<platform::Colour> found = Pixels(area);
  window->invalidate();
  window->updateWindow();
  EXPECT_TRUE(found == Pixels(area)) << "the drag left a trace";
}

TEST_F(PlayTest, RealRightClickMidDragKeepsTheDrag) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  QWidget* board = window->widget();
  const platform::Point from = CellCentre(0, 0);
  const platform::Point to = CellCentre(3, 0);
  QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, QPoint(from.x, from.y));
  QTest::mouseMove(board, QPoint(to.x, to.y));
  QTest::mouseClick(board, Qt::RightButton, Qt::NoModifier, QPoint(to.x, to.y));
  EXPECT_EQ(2, state->ringColourIndex);
  EXPECT_TRUE(state->dragging);
  QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, QPoint(to.x, to.y));
  EXPECT_EQ(1, state->foundCount);
  EXPECT_EQ(std::vector<std::string>({"DOGS", "ANT"}), Entries(*state->wordList));
}

}  // namespace
}  // namespace lexigrid::playtest
