// PaintModelTest.cpp: the client area's retained picture: drawing shows at once; a paint erases
// the pending region to the window colour, then runs the paint handler; updateWindow paints now.
#include <QImage>

#include "PlatformFixture.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"

namespace platform_test {
namespace {

// The cover's button is never pressed by a test; the dialog ends through a queued answer instead.
constexpr ControlTemplate kControls[] = {
    {ControlKind::PushButton, 1, "Ok", 4, 4, 40, 14, kButton},
};
// At the default base units of 8 x 16 one dialog unit is two pixels each way, so MAIN has a client
// area of 200 x 120 pixels and COVER one of 60 x 40. The probed points and invalidated rectangles
// below depend on these sizes.
constexpr DialogTemplate kMain{"MAIN", "Main", 0, 0, 100, 60, kMainStyle, "", {}};
constexpr DialogTemplate kCover{"COVER", "Cover",  0, 0, 30, 20, kDialogStyle | style::kAbsAlign,
                                "",      kControls};

constexpr platform::Colour kInk = platform::Rgb(10, 20, 30);

// The paint handler samples the picture from inside the paint, so an entry of seen tells erased
// pixels (W) from untouched ones (kInk), and the size of seen counts the paints. Tests that count
// later paints first drain the opening one and clear seen, or it would be counted with them.
class PaintModelTest : public PlatformTest {
 protected:
  PaintModelTest() {
    registerTemplate(kMain);
    registerTemplate(kCover);
    // The handler records what it finds of the picture when it runs.
    window.onMessage(Msg::Paint, [this](const Message&) {
      platform::DeviceContext dc = window.getDC();
      seen.push_back({dc.pixel(5, 5), dc.pixel(50, 50), dc.pixel(150, 100)});
    });
  }

  void fillInk() {
    platform::DeviceContext dc = window.getDC();
    // Brush and pen share one colour, so the rectangle's outline cannot differ from its filling at
    // any probed pixel.
    dc.selectBrush(platform::Brush{kInk});
    dc.selectPen(platform::Pen{1, kInk});
    dc.rectangle(0, 0, window.clientWidth(), window.clientHeight());
  }

  // One paint's view of three pixels.
  struct Seen {
    // Sampled at (5, 5), (50, 50) and (150, 100), in that order.
    platform::Colour a, b, c;
    friend bool operator==(const Seen&, const Seen&) = default;
  };

  // Members are built before the constructor's body registers the templates, so the name MAIN has
  // to resolve only when create() runs.
  TestWindow window{app, "MAIN"};
  std::vector<Seen> seen;
};

constexpr platform::Colour W = platform::kWindowColour;

TEST_F(PaintModelTest, TheFirstShowPaintsTheWholeAreaErased) {
  ASSERT_TRUE(window.create());
  fillInk();
  window.show();
  EXPECT_TRUE(seen.empty()) << "the paint is posted, not made at once";
  QCoreApplication::processEvents();
  ASSERT_EQ(1u, seen.size());
  // The inner parentheses keep the commas of the braced Seen from splitting the macro's argument.
  EXPECT_TRUE((seen[0] == Seen{W, W, W}));
}

TEST_F(PaintModelTest, UpdateWindowErasesThePendingRegionOnlyThenPaints) {
  showAndActivate(window);
  QCoreApplication::processEvents();
  seen.clear();
  fillInk();
  window.invalidate(platform::Rect{0, 0, 40, 40});
  // The two rectangles hold (5, 5) and (150, 100). The point (50, 50) lies in neither but inside
  // their common bounding box, so its kInk below shows that the region is not widened to that box.
  window.invalidate(platform::Rect{140, 90, 160, 110});
  window.updateWindow();
  ASSERT_EQ(1u, seen.size()) << "two invalidations, one paint";
  EXPECT_TRUE((seen[0] == Seen{W, kInk, W}));
  window.updateWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(1u, seen.size()) << "nothing pending, no paint";
}

TEST_F(PaintModelTest, APostedPaintComesOnceForEveryInvalidationBeforeIt) {
  showAndActivate(window);
  QCoreApplication::processEvents();
  seen.clear();
  fillInk();
  window.invalidate();
  // The small rectangle adds to the pending whole area and does not replace it, so the far points
  // are erased as well.
  window.invalidate(platform::Rect{0, 0, 10, 10});
  QCoreApplication::processEvents();
  ASSERT_EQ(1u, seen.size());
  EXPECT_TRUE((seen[0] == Seen{W, W, W}));
}

TEST_F(PaintModelTest, InvalidatingOutsideTheClientAreaPaintsNothing) {
  showAndActivate(window);
  QCoreApplication::processEvents();
  seen.clear();
  window.invalidate(platform::Rect{500, 500, 600, 600});
  window.invalidate(platform::Rect{10, 10, 10, 20});  // empty
  window.updateWindow();
  EXPECT_TRUE(seen.empty());
}

TEST_F(PaintModelTest, AHiddenWindowWaitsForItsShowToPaint) {
  ASSERT_TRUE(window.create());
  window.invalidate();
  // Even a direct request to paint does nothing while the window is hidden; the paint is made
  // once, after show().
  window.updateWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(seen.empty());
  window.show();
  window.updateWindow();
  EXPECT_EQ(1u, seen.size());
}

TEST_F(PaintModelTest, DrawingOutsideAPaintShowsOnTheScreenAtOnce) {
  showAndActivate(window);
  // The opening paint must be over before the line is drawn, since its erasing would take the line
  // away.
  QCoreApplication::processEvents();
  {
    platform::DeviceContext dc = window.getDC();
    dc.selectPen(platform::Pen{1, kInk});
    dc.moveTo(20, 30);
    dc.lineTo(60, 30);
    const QImage shot = window.widget()->grab().toImage();
    EXPECT_EQ(qRgb(10, 20, 30), shot.pixel(40, 30) & 0xFFFFFFFFu) << "while the context is held";
    // One pixel below the line the picture is still white, so a pen of width 1 marks a single row.
    EXPECT_EQ(qRgb(255, 255, 255), shot.pixel(40, 31));
  }
}

TEST_F(PaintModelTest, TheAreaADialogCoveredWaitsToBeRepainted) {
  showAndActivate(window);
  QCoreApplication::processEvents();
  seen.clear();
  fillInk();
  TestWindow cover(app, "COVER", &window);
  const QPoint origin = window.widget()->mapToGlobal(QPoint(0, 0));
  // The cover spans 30..89 by 30..69 of the client area, so of the three probes only (50, 50) lies
  // under it.
  cover.setup = [&](TestWindow& w) { w.moveTo(origin.x() + 30, origin.y() + 30); };  // 60 x 40
  // Queued before runModal, because the fixture's modal hook takes the answer from inside the
  // dialog's own loop.
  answers.push([](platform::Window& d) { d.endDialog(1); });
  ASSERT_EQ(1, app.runModal(cover));
  window.updateWindow();
  ASSERT_EQ(1u, seen.size());
  EXPECT_TRUE((seen[0] == Seen{kInk, W, kInk})) << "only the covered part is erased";
}

// The erasing waits for the paint's first drawing: whatever the handler draws or leaves, the
// picture afterwards is the erased region with the handler's drawing on it.
TEST_F(PaintModelTest, ThePictureIsTheErasedRegionWithThePaintOnIt) {
  struct Case {
    const char* what;
    platform::Rect drawn;  // the rectangle the handler draws (empty: none)
    bool lineFirst;        // a line before it
    platform::Colour at5, at30, at50;
  };
  constexpr platform::Colour kOld = platform::Rgb(200, 0, 0);
  // clang-format off
  const Case kCases[] = {
      {"nothing drawn", {0, 0, 0, 0}, false, W, W, kOld},
      {"the whole region covered", {0, 0, 40, 40}, false, kInk, kInk, kOld},
      {"more than the region covered", {0, 0, 60, 60}, false, kInk, kInk, kInk},
      {"part of the region covered", {0, 0, 20, 20}, false, kInk, W, kOld},
      {"a line, then the whole region", {0, 0, 40, 40}, true, kInk, kInk, kOld},
  };
  // clang-format on
  showAndActivate(window);
  QCoreApplication::processEvents();
  for (const Case& c : kCases) {
    // Each case relies on onMessage replacing the earlier handler: if the 60 x 60 drawing still
    // ran, the 20 x 20 case would find kInk at (30, 30) instead of W.
    window.onMessage(Msg::Paint, [&](const Message&) {
      platform::DeviceContext dc = window.getDC();
      dc.selectBrush(platform::Brush{kInk});
      dc.selectPen(platform::Pen{1, kInk});
      if (c.lineFirst) {
        // The line lies outside the pending 40 x 40 region, so the first drawing of this paint
        // covers none of what is to be erased.
        dc.moveTo(90, 5);
        dc.lineTo(95, 5);
      }
      if (c.drawn.width() > 0) {
        dc.rectangle(c.drawn.left, c.drawn.top, c.drawn.right, c.drawn.bottom);
      }
    });
    {
      // Every case starts from a picture wholly in kOld, so a pixel that still has it afterwards
      // was neither erased nor drawn on.
      platform::DeviceContext dc = window.getDC();
      dc.selectBrush(platform::Brush{kOld});
      dc.selectPen(platform::Pen{1, kOld});
      dc.rectangle(0, 0, window.clientWidth(), window.clientHeight());
    }
    window.invalidate(platform::Rect{0, 0, 40, 40});
    window.updateWindow();
    platform::DeviceContext dc = window.getDC();
    EXPECT_EQ(c.at5, dc.pixel(5, 5)) << c.what;
    EXPECT_EQ(c.at30, dc.pixel(30, 30)) << c.what;
    // This point is outside the region and keeps kOld unless the handler draws there: the 60 x 60
    // rectangle reaches it, so drawing is not clipped to the pending region.
    EXPECT_EQ(c.at50, dc.pixel(50, 50)) << c.what;
  }
}

}  // namespace
}  // namespace platform_test
