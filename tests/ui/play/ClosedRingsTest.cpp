// ClosedRingsTest.cpp: on a screen of more device pixels than pixels, every ring is a closed
// outline; at scale 1 it is the design's, one corner pixel open.
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/GameState.h"
#include "platform/DeviceContext.h"
#include "ui/BoardCanvas.h"
#include "ui/BoardPainter.h"

namespace lexigrid {
namespace {

// A canvas that is a bare picture at a device pixel ratio.
class PictureCanvas : public BoardCanvas {
 public:
  PictureCanvas(int width, int height, double ratio)
      : picture_(static_cast<int>(width * ratio + 0.5), static_cast<int>(height * ratio + 0.5),
                 QImage::Format_RGB32) {
    picture_.fill(qRgb(255, 255, 255));
    picture_.setDevicePixelRatio(ratio);
  }
  platform::DeviceContext boardDC() override { return platform::DeviceContext(picture_, nullptr); }
  void showPuzzleTitle(std::string_view) override {}
  void updateBoard() override {}
  const QImage& picture() const { return picture_; }

 private:
  QImage picture_;
};

// Whether the device pixel at (x, y) is reached from the picture's corner through pixels the
// ring left white, stepping across and down only (so a break in the outline one pixel wide,
// even diagonal, lets it through).
bool ReachedFromOutside(const QImage& picture, int x, int y) {
  const int w = picture.width(), h = picture.height();
  std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
  std::vector<std::pair<int, int>> todo{{0, 0}};
  const auto white = [&](int px, int py) { return (picture.pixel(px, py) & 0xFFFFFF) == 0xFFFFFF; };
  while (!todo.empty()) {
    const auto [px, py] = todo.back();
    todo.pop_back();
    if (px < 0 || py < 0 || px >= w || py >= h) continue;
    char& mark = seen[static_cast<std::size_t>(py * w + px)];
    if (mark || !white(px, py)) continue;
    mark = 1;
    if (px == x && py == y) return true;
    todo.insert(todo.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
  }
  return false;
}

struct RingCase {
  std::int16_t direction;
  Point16 start, end;  // cell origins
};

// clang-format off
const RingCase kRings[] = {
    {1, {10, 10}, {10 + 3 * kCellWidth, 10}},
    {2, {10, 10}, {10 + 3 * kCellWidth, 10 + 3 * kCellHeight}},
    {3, {10, 10}, {10, 10 + 3 * kCellHeight}},
    {4, {10 + 3 * kCellWidth, 10}, {10, 10 + 3 * kCellHeight}},
};
// clang-format on

TEST(ClosedRings, AboveScaleOneEveryRingIsClosed) {
  for (const double ratio : {1.5, 2.0, 3.0}) {
    for (const RingCase& c : kRings) {
      GameState state;
      state.ringStart = c.start;
      state.ringEnd = c.end;
      PictureCanvas canvas(140, 100, ratio);
      BoardPainter painter(state, canvas);
      painter.DrawRing(c.direction);
      // The middle of the word's first cell, inside the ring.
      const int x = static_cast<int>((c.start.x + kCellWidth / 2) * ratio);
      const int y = static_cast<int>((c.start.y + 8) * ratio);
      EXPECT_FALSE(ReachedFromOutside(canvas.picture(), x, y))
          << "direction " << c.direction << " at ratio " << ratio;
    }
  }
}

// The design's ring along a row leaves open the corner where its bottom side meets the end
// cap; scale 1 keeps that pixel as it was.
TEST(ClosedRings, AtScaleOneTheCornerStaysAsDrawnBefore) {
  GameState state;
  state.ringStart = kRings[0].start;
  state.ringEnd = kRings[0].end;
  PictureCanvas canvas(140, 100, 1.0);
  BoardPainter painter(state, canvas);
  painter.DrawRing(1);
  EXPECT_EQ(0xFFFFFFu, canvas.picture().pixel(state.ringEnd.x, state.ringEnd.y + 15) & 0xFFFFFF);
}

}  // namespace
}  // namespace lexigrid
