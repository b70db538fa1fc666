// PresentedTest.cpp: a window context reports each drawing operation's changed area as it happens.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <vector>

#include "TestPicture.h"
#include "platform/DeviceContext.h"

namespace {

using drawtest::Plain;
using platform::DeviceContext;
using platform::Pen;
using platform::Point;
using platform::RasterOp;
using platform::Rect;
using platform::Rgb;

// Each case draws on an image through a context that was given a callback, and the rectangles
// reaching the callback are compared, in order, with the expected list. Rectangles are half-open,
// with right and bottom one past the last changed pixel, and are clipped to the surface. The
// second test compares the image before and after a drawing, pixel by pixel, to show that no
// change falls outside the union of the reports.
struct PresentCase {
  const char* name;
  std::function<void(DeviceContext&)> draw;
  std::vector<Rect> expected;  // one per operation that changed pixels, on a 20 x 10 surface
};

// The wide pen case shows the clipping: the line covers (0, 0) to (0, 3), the pen of 3 widens that
// to x -1..1 and y -1..4, and the surface cuts it to {0, 0, 2, 5}.
TEST(Presented, EachOperationReportsTheAreaItChanged) {
  QImage source = Plain(4, 4, 'r');
  DeviceContext from(source, nullptr);
  const Point corner[] = {{2, 2}, {6, 2}, {6, 5}};
  // clang-format off
  const PresentCase cases[] = {
      {"a line", [](DeviceContext& dc) { dc.moveTo(1, 1); dc.lineTo(5, 1); }, {{1, 1, 5, 2}}},
      {"a line up and left", [](DeviceContext& dc) { dc.moveTo(5, 6); dc.lineTo(1, 2); },
       {{2, 3, 6, 7}}},
      {"two lines, two reports",
       [](DeviceContext& dc) { dc.lineTo(3, 0); dc.lineTo(3, 3); },
       {{0, 0, 3, 1}, {3, 0, 4, 3}}},
      {"an inverted polyline", [&](DeviceContext& dc) {
         // Both segments come in one report: they cover x 2..6 and y 2..4, as the last point (6,
         // 5) is left out.
         dc.setRasterOp(RasterOp::Invert);
         dc.polyline(corner);
       }, {{2, 2, 7, 5}}},
      {"a wide pen, clipped at the edge",
       [](DeviceContext& dc) { dc.selectPen(Pen{3, Rgb(0, 0, 0)}); dc.lineTo(0, 4); },
       {{0, 0, 2, 5}}},
      {"a rectangle", [](DeviceContext& dc) { dc.rectangle(3, 2, 9, 7); }, {{3, 2, 9, 7}}},
      {"a rectangle past the edge", [](DeviceContext& dc) { dc.rectangle(15, -3, 30, 4); },
       {{15, 0, 20, 4}}},
      {"text, inside its rectangle", [](DeviceContext& dc) {
         dc.drawText("W", Rect{2, 1, 14, 9}, platform::kTextCentre);
       }, {{2, 1, 14, 9}}},  // the text's box fills the short rectangle
      {"a block copy", [&](DeviceContext& dc) { dc.blockCopy(17, 8, 4, 4, from, 0, 0); },
       {{17, 8, 20, 10}}},
      // Nothing changed, nothing reported.
      {"a zero-length line", [](DeviceContext& dc) { dc.moveTo(4, 4); dc.lineTo(4, 4); }, {}},
      {"a line off the surface", [](DeviceContext& dc) { dc.moveTo(-5, -1); dc.lineTo(30, -1); },
       {}},
      {"settings and moves", [](DeviceContext& dc) {
         dc.selectPen(Pen{2, Rgb(255, 0, 0)});
         dc.setRasterOp(RasterOp::Invert);
         dc.moveTo(3, 3);
       }, {}},
      {"an empty rectangle", [](DeviceContext& dc) { dc.rectangle(3, 3, 3, 8); }, {}},
      {"empty text", [](DeviceContext& dc) { dc.drawText("", Rect{0, 0, 20, 10}, 0); }, {}},
      {"a copy from outside the source",
       [&](DeviceContext& dc) { dc.blockCopy(0, 0, 4, 4, from, 4, 0); }, {}},
  };
  // clang-format on
  for (const PresentCase& c : cases) {
    // Grey differs from the black pen, the white brush and the red source, and it inverts to
    // silver, so covered pixels really change.
    QImage image = Plain(20, 10, 'g');
    // Declared outside the inner block so that it outlives the context and can still be read after
    // the context is destroyed.
    std::vector<Rect> seen;
    {
      DeviceContext dc(image, [&](const Rect& r) { seen.push_back(r); });
      c.draw(dc);
      EXPECT_EQ(c.expected, seen) << c.name << ": reported while the context is held";
    }
    // The context is gone here, so a report sent by its destructor would make the count too large.
    EXPECT_EQ(c.expected.size(), seen.size()) << c.name << ": nothing more at release";
  }
}

// Whatever an operation reports covers every pixel it changed.
TEST(Presented, TheReportedAreaHoldsEveryChangedPixel) {
  // clang-format off
  const std::function<void(DeviceContext&)> draws[] = {
      [](DeviceContext& dc) { dc.drawText("Lexigrid", Rect{1, 1, 60, 20}, platform::kTextCentre); },
      [](DeviceContext& dc) {
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
        dc.drawText("gjpqy", Rect{-3, 2, 40, 30}, 0);
      },
      [](DeviceContext& dc) { dc.selectPen(Pen{2, Rgb(0, 0, 0)}); dc.moveTo(50, 3); dc.lineTo(7, 25); },
  };
  // clang-format on
  int i = 0;
  for (const auto& draw : draws) {
    QImage image = Plain(64, 32, 'g');
    // A deep copy, so drawing on image cannot alter the pixels it is compared with.
    const QImage before = image.copy();
    // Starts inside out, so the first report replaces it whole; with no report at all, no pixel
    // lies within it and any change fails.
    Rect area{64, 32, 0, 0};
    DeviceContext dc(image, [&](const Rect& r) {
      area = Rect{std::min(area.left, r.left), std::min(area.top, r.top),
                  std::max(area.right, r.right), std::max(area.bottom, r.bottom)};
    });
    draw(dc);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 64; ++x) {
        // Only changed pixels are checked, so a report may be larger than the change but never
        // smaller.
        if (image.pixel(x, y) == before.pixel(x, y)) continue;
        EXPECT_TRUE(x >= area.left && x < area.right && y >= area.top && y < area.bottom)
            << "drawing " << i << " changed (" << x << ", " << y << ") outside " << area;
      }
    }
    ++i;
  }
}

}  // namespace
