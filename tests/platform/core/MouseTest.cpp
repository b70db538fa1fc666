// MouseTest.cpp: mouse messages in client pixels, through static controls to the window, double
// clicks as two clicks, and the capture that brings every press, move and release to the window.
#include <QPushButton>

#include "PlatformFixture.h"
#include "platform/Messages.h"
#include "platform/WindowProbe.h"

namespace platform_test {
namespace {

// Sends mouse events to the window's screen side and records what reaches the window's message
// handlers, and how often button 1 reports a command. The fixture's constructor registers the
// handlers, which append to one shared list, so a test shows the window, clears the list, plays
// its events and compares. Button messages are compared exactly and in order, whereas moves are
// only searched for. At two pixels to a template unit, the frame's corner at 40, 20 falls on pixel
// 80, 40, one of the points clicked below.
constexpr ControlTemplate kControls[] = {
    {ControlKind::Frame, 700, "", 40, 20, 60, 40, style::kFrameBlack | kShown},
    {ControlKind::Text, 600, "Title", 40, 5, 60, 8, style::kTextCentre | kShown},
    {ControlKind::PushButton, 1, "Ok", 120, 20, 40, 14, kButton},
};
constexpr DialogTemplate kMain{"MAIN", "Main", 0, 0, 200, 100, kMainStyle, "", kControls};

struct Seen {
  Msg msg;
  int x, y;
  friend bool operator==(const Seen&, const Seen&) = default;
};
// Found by GoogleTest when a comparison fails, so that the message shows the kind and position
// rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{" << static_cast<int>(s.msg) << " at " << s.x << ", " << s.y << "}";
}

class MouseTest : public PlatformTest {
 protected:
  MouseTest() {
    registerTemplate(kMain);
    // The release of the right button is not listened for, so a full right click leaves a single
    // RButtonDown in the list.
    for (Msg kind : {Msg::LButtonDown, Msg::LButtonUp, Msg::RButtonDown, Msg::MouseMove}) {
      window.onMessage(kind, [this](const Message& m) { seen.push_back({m.msg, m.x, m.y}); });
    }
    window.onCommand(1, [this](int) { ++clicks; });
  }

  // Events come through the window system's side, which finds the widget under the pointer.
  QWindow* screenWindow() { return windowOf(window); }
  // Drops the moves, whose number depends on the window system, and keeps the presses and releases
  // in their order, so that tests can compare them exactly.
  std::vector<Seen> buttonsOnly() const {
    std::vector<Seen> out;
    for (const Seen& s : seen) {
      if (s.msg != Msg::MouseMove) out.push_back(s);
    }
    return out;
  }

  TestWindow window{app, "MAIN"};
  std::vector<Seen> seen;
  int clicks = 0;
};

TEST_F(MouseTest, ButtonsAndMovesArriveInClientPixels) {
  showAndActivate(window);
  // Showing and activating the window may already have brought mouse messages; they must not count
  // as part of the test.
  seen.clear();
  QTest::mouseMove(screenWindow(), QPoint(10, 12));
  QTest::mousePress(screenWindow(), Qt::LeftButton, {}, QPoint(11, 13));
  QTest::mouseMove(screenWindow(), QPoint(15, 17));
  QTest::mouseRelease(screenWindow(), Qt::LeftButton, {}, QPoint(16, 18));
  QTest::mouseClick(screenWindow(), Qt::RightButton, {}, QPoint(20, 21));
  const std::vector<Seen> expected = {{Msg::MouseMove, 10, 12},
                                      {Msg::LButtonDown, 11, 13},
                                      {Msg::MouseMove, 15, 17},
                                      {Msg::LButtonUp, 16, 18},
                                      {Msg::RButtonDown, 20, 21}};
  // The window system may add moves of its own before a press; the buttons must be exact.
  EXPECT_EQ((std::vector<Seen>{expected[1], expected[3], expected[4]}), buttonsOnly());
  // The moves are looked for anywhere in the list, at their exact position, so extra ones around
  // them do no harm.
  EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), expected[0]));
  EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), expected[2]));
}

TEST_F(MouseTest, StaticControlsLetThePressThroughToTheWindow) {
  showAndActivate(window);
  const struct {
    const char* what;
    QPoint at;
  } cases[] = {{"inside the board frame", {120, 80}},
               {"on the frame's line", {80, 40}},
               {"on the title", {130, 12}}};
  for (const auto& c : cases) {
    seen.clear();
    QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, c.at);
    EXPECT_EQ((std::vector<Seen>{{Msg::LButtonDown, c.at.x(), c.at.y()},
                                 {Msg::LButtonUp, c.at.x(), c.at.y()}}),
              buttonsOnly())
        << c.what;
  }
}

TEST_F(MouseTest, ADoubleClickIsTwoClicks) {
  showAndActivate(window);
  seen.clear();
  // Qt reports the second press as a double-click event of its own kind. The window must turn it
  // into a plain LButtonDown, or the second press would be lacking between the two releases.
  QTest::mouseDClick(screenWindow(), Qt::LeftButton, {}, QPoint(30, 30));
  const Seen down{Msg::LButtonDown, 30, 30};
  const Seen up{Msg::LButtonUp, 30, 30};
  EXPECT_EQ((std::vector<Seen>{down, up, down, up}), buttonsOnly());
}

TEST_F(MouseTest, TheCaptureBringsEveryMouseMessageToTheWindow) {
  showAndActivate(window);
  // The geometry is in the coordinates of the button's parent, so its centre can be used as a
  // client position in the window and compared with the message's x and y.
  const QPoint onButton = platform::ItemWidget(window, 1)->geometry().center();
  window.setCapture();
  seen.clear();
  QTest::mousePress(screenWindow(), Qt::LeftButton, {}, onButton);
  // A point left of the window: under the capture the move and the release still arrive, with the
  // negative x passed on unchanged instead of being clipped to the client area.
  QTest::mouseMove(screenWindow(), QPoint(-5, 500));
  QTest::mouseRelease(screenWindow(), Qt::LeftButton, {}, QPoint(-5, 500));
  EXPECT_EQ(0, clicks) << "the button under the pointer never saw the press";
  EXPECT_EQ((std::vector<Seen>{{Msg::LButtonDown, onButton.x(), onButton.y()},
                               {Msg::LButtonUp, -5, 500}}),
            buttonsOnly());
  EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), Seen{Msg::MouseMove, -5, 500}));

  window.releaseCapture();
  seen.clear();
  // The same spot as before, now without the capture: the button takes both press and release, and
  // the window's own handlers see neither.
  QTest::mouseClick(screenWindow(), Qt::LeftButton, {}, onButton);
  EXPECT_EQ(1, clicks) << "without the capture the button takes its click";
  EXPECT_TRUE(buttonsOnly().empty());
}

}  // namespace
}  // namespace platform_test
