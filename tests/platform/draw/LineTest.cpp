// LineTest.cpp: which pixels lines and polylines cover, with thin and wide pens, copied or
// inverted.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestPicture.h"
#include "platform/DeviceContext.h"
#include "platform/PixelLines.h"

namespace {

using drawtest::Plain;
using drawtest::Rows;
using platform::BackgroundMode;
using platform::DeviceContext;
using platform::Pen;
using platform::Point;
using platform::RasterOp;
using platform::Rgb;

struct LineCase {
  const char* name;
  Point from;
  Point to;
  std::string expected;  // black on a white 6 x 5 picture
};

TEST(LineTo, CoversTheExpectedPixelsAndLeavesOutTheEnd) {
  // clang-format off
  const LineCase cases[] = {
      {"right", {1, 1}, {5, 1}, Rows({"......", ".####.", "......", "......", "......"})},
      {"left", {5, 1}, {1, 1}, Rows({"......", "..####", "......", "......", "......"})},
      {"down", {2, 0}, {2, 4}, Rows({"..#...", "..#...", "..#...", "..#...", "......"})},
      {"up", {2, 4}, {2, 0}, Rows({"......", "..#...", "..#...", "..#...", "..#..."})},
      {"diagonal down right", {0, 0}, {4, 4},
       Rows({"#.....", ".#....", "..#...", "...#..", "......"})},
      {"diagonal up left", {4, 4}, {0, 0},
       Rows({"......", ".#....", "..#...", "...#..", "....#."})},
      {"diagonal up right", {0, 4}, {4, 0},
       Rows({"......", "...#..", "..#...", ".#....", "#....."})},
      // Midway at x = 2: the upper pixel.
      {"shallow down", {0, 0}, {4, 1}, Rows({"###...", "...#..", "......", "......", "......"})},
      {"shallow down, reversed", {4, 1}, {0, 0},
       Rows({".##...", "...##.", "......", "......", "......"})},
      {"shallow up", {0, 4}, {4, 3}, Rows({"......", "......", "......", "..##..", "##...."})},
      // Midway at y = 2: the left pixel.
      {"steep", {0, 0}, {1, 4}, Rows({"#.....", "#.....", "#.....", ".#....", "......"})},
      {"steep, reversed", {1, 4}, {0, 0}, Rows({"......", "#.....", "#.....", ".#....", ".#...."})},
      {"steep up left", {3, 4}, {1, 0}, Rows({"......", ".#....", "..#...", "..#...", "...#.."})},
      {"a single pixel", {2, 2}, {3, 2}, Rows({"......", "......", "..#...", "......", "......"})},
      {"zero length", {2, 2}, {2, 2}, Rows({"......", "......", "......", "......", "......"})},
      // Clipped at the surface's edges.
      {"from outside", {-3, 2}, {3, 2}, Rows({"......", "......", "###...", "......", "......"})},
      {"to outside", {3, 2}, {9, 2}, Rows({"......", "......", "...###", "......", "......"})},
      {"wholly outside", {-4, -1}, {9, -1}, Rows({"......", "......", "......", "......", "......"})},
  };
  // clang-format on
  for (const LineCase& c : cases) {
    QImage image = Plain(6, 5, '.');
    DeviceContext dc(image, nullptr);
    dc.moveTo(c.from.x, c.from.y);
    dc.lineTo(c.to.x, c.to.y);
    EXPECT_EQ(c.expected, Rows(image)) << c.name;
    // The same line as a two-point polyline.
    QImage again = Plain(6, 5, '.');
    DeviceContext dc2(again, nullptr);
    const Point points[] = {c.from, c.to};
    dc2.polyline(points);
    EXPECT_EQ(c.expected, Rows(again)) << c.name << " as a polyline";
  }
}

TEST(LineTo, TheEndBecomesTheCurrentPosition) {
  QImage image = Plain(6, 4, '.');
  DeviceContext dc(image, nullptr);
  dc.lineTo(3, 0);  // a fresh context starts at (0, 0)
  dc.lineTo(3, 3);  // the corner is drawn once, by the second line
  dc.moveTo(5, 3);
  dc.lineTo(4, 3);
  EXPECT_EQ(Rows({"####..", "...#..", "...#..", ".....#"}), Rows(image));
}

// The pixels a thin line from a to b covers, read back from a white picture.
std::set<std::pair<int, int>> Covered(Point a, Point b, int size, Point origin) {
  QImage image = Plain(size, size, '.');
  DeviceContext dc(image, nullptr);
  dc.moveTo(origin.x + a.x, origin.y + a.y);
  dc.lineTo(origin.x + b.x, origin.y + b.y);
  std::set<std::pair<int, int>> pixels;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (dc.pixel(x, y) != Rgb(255, 255, 255)) pixels.insert({x - origin.x, y - origin.y});
    }
  }
  return pixels;
}

// Every direction and slope: one pixel per step along the major axis, each nearest the
// exact line (ties upper or left), and the same pixels whichever end comes first.
// The line from (0, 0) to b, drawn both ways on a picture reach pixels round the origin:
// one pixel per step along the major axis, the end left out, the same pixels either way,
// each nearest the exact line.
void ExpectFollowsExactLine(Point b, int reach) {
  const int size = 2 * reach + 3;
  const Point origin{reach + 1, reach + 1};
  const Point a{0, 0};
  const int dx = b.x;
  const int dy = b.y;
  const std::string name = "to (" + std::to_string(dx) + ", " + std::to_string(dy) + ")";
  auto forward = Covered(a, b, size, origin);
  auto backward = Covered(b, a, size, origin);
  const auto steps = static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)));
  ASSERT_EQ(steps, forward.size()) << name;
  EXPECT_EQ(0u, forward.count({b.x, b.y})) << name;
  if (steps == 0) return;
  forward.insert({b.x, b.y});
  backward.insert({a.x, a.y});
  EXPECT_EQ(forward, backward) << name;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  for (const auto& [x, y] : forward) {
    const double major = xMajor ? x : y;
    const double minor = xMajor ? y : x;
    const double exact = major * (xMajor ? double(dy) / dx : double(dx) / dy);
    const double off = minor - exact;  // midway (-0.5) goes to the smaller coordinate
    EXPECT_TRUE(off >= -0.5 && off < 0.5) << name << " at (" << x << ", " << y << ")";
  }
}

TEST(LineTo, EveryDirectionFollowsTheExactLine) {
  constexpr int kReach = 9;
  for (int dx = -kReach; dx <= kReach; ++dx) {
    for (int dy = -kReach; dy <= kReach; ++dy) ExpectFollowsExactLine(Point{dx, dy}, kReach);
  }
}

// Lines are drawn as straight stretches whose lengths come from the walk's error term: long
// shallow and steep lines, whose stretches are long, still keep to the exact line.
TEST(LineTo, LongLinesFollowTheExactLine) {
  const Point ends[] = {{299, 4},    {-300, 7},   {5, -298}, {-3, 301}, {280, 279},
                        {-301, 150}, {150, -299}, {300, 0},  {0, -300}, {297, -2}};
  for (const Point& end : ends) ExpectFollowsExactLine(end, 302);
}

// The stretches a copied line is drawn by hold exactly the walk's pixels, in its order:
// every slope up to 60 across in both directions, and long lines whose stretches follow one
// another many times.
TEST(WalkRuns, HoldTheWalksPixelsInOrder) {
  std::vector<std::pair<Point, Point>> lines;
  constexpr int kReach = 60;
  for (int dx = -kReach; dx <= kReach; ++dx) {
    for (int dy = -kReach; dy <= kReach; ++dy) lines.push_back({{3, -2}, {3 + dx, -2 + dy}});
  }
  const std::pair<Point, Point> longLines[] = {
      {{0, 0}, {5001, 7}},  {{-9, 4}, {-4000, 2999}}, {{11, 0}, {4, -6007}},
      {{0, 0}, {2999, 3000}}, {{7, 7}, {-3001, -1}},  {{0, 5}, {1, 4096}}};
  lines.insert(lines.end(), std::begin(longLines), std::end(longLines));
  for (const auto& [a, b] : lines) {
    std::vector<Point> walked;
    platform::WalkLine(a, b, [&](int x, int y) { walked.push_back(Point{x, y}); });
    std::vector<Point> stretched;
    bool straight = true;
    platform::WalkRuns(a, b, [&](int x0, int y0, int x1, int y1) {
      straight = straight && (x0 == x1 || y0 == y1) && x0 <= x1 && y0 <= y1;
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) stretched.push_back(Point{x, y});
      }
    });
    // The walk runs from the end with the smaller major coordinate either way.
    ASSERT_EQ(walked, stretched) << "(" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
                                 << ")";
    ASSERT_TRUE(straight) << "(" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ")";
  }
}

// A picture in which neighbouring pixels differ, so a stray or missing inversion shows.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 13 % 256, y * 29 % 256, (x ^ y) * 7 % 256));
  }
  return image;
}

TEST(InvertedLine, DrawnTwiceRestoresEveryPixel) {
  // clang-format off
  const struct {
    Point from;
    Point to;
  } cases[] = {
      // Each octant, both ways round, and the axes.
      {{20, 20}, {37, 25}}, {{20, 20}, {25, 37}}, {{20, 20}, {15, 37}}, {{20, 20}, {3, 25}},
      {{20, 20}, {3, 15}},  {{20, 20}, {15, 3}},  {{20, 20}, {25, 3}},  {{20, 20}, {37, 15}},
      {{37, 25}, {20, 20}}, {{25, 37}, {20, 20}}, {{3, 15}, {20, 20}},  {{20, 3}, {20, 37}},
      {{39, 20}, {0, 20}},  {{0, 0}, {39, 39}},   {{39, 0}, {0, 39}},   {{6, 1}, {33, 38}},
      // Leaving the surface.
      {{-15, 4}, {50, 31}}, {{30, -9}, {12, 60}},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (int width : {1, 2, 3}) {
      QImage image = Pattern(40, 40);
      const QImage before = image.copy();
      DeviceContext dc(image, nullptr);
      dc.setRasterOp(RasterOp::Invert);
      dc.selectPen(Pen{width, Rgb(255, 0, 0)});  // the pen's colour plays no part
      dc.moveTo(c.from.x, c.from.y);
      dc.lineTo(c.to.x, c.to.y);
      EXPECT_NE(before, image) << "(" << c.from.x << ", " << c.from.y << ") width " << width;
      dc.moveTo(c.from.x, c.from.y);
      dc.lineTo(c.to.x, c.to.y);
      EXPECT_EQ(before, image) << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", "
                               << c.to.y << ") width " << width;
    }
  }
}

// Inverting a white picture once gives black exactly where the copied pen would draw, so
// every covered pixel was inverted once and no pixel twice.
struct PathCase {
  const char* name;
  int width;
  std::vector<Point> points;
};

TEST(InvertedPolyline, InvertsEachCoveredPixelOnce) {
  const PathCase cases[] = {
      {"corner", 1, {{1, 1}, {6, 1}, {6, 5}}},
      {"closed triangle", 1, {{1, 1}, {7, 1}, {1, 6}, {1, 1}}},
      {"back over itself", 1, {{1, 2}, {7, 2}, {2, 2}}},
      {"crossing itself", 1, {{0, 0}, {7, 7}, {7, 0}, {0, 7}}},
      {"repeated point", 1, {{2, 2}, {2, 2}, {6, 2}}},
      {"wide corner", 2, {{6, 1}, {1, 1}, {1, 6}}},
      {"wide zigzag", 3, {{1, 1}, {7, 3}, {1, 5}, {7, 7}}},
      {"wide, leaving the surface", 3, {{-2, 4}, {4, 4}, {4, -3}}},
  };
  for (const PathCase& c : cases) {
    QImage copied = Plain(9, 9, '.');
    DeviceContext copyDc(copied, nullptr);
    copyDc.selectPen(Pen{c.width, Rgb(0, 0, 0)});
    copyDc.polyline(c.points);

    QImage inverted = Plain(9, 9, '.');
    DeviceContext invertDc(inverted, nullptr);
    invertDc.setRasterOp(RasterOp::Invert);
    invertDc.selectPen(Pen{c.width, Rgb(0, 0, 0)});
    invertDc.polyline(c.points);
    EXPECT_EQ(Rows(copied), Rows(inverted)) << c.name;
    EXPECT_NE(Rows(Plain(9, 9, '.')), Rows(inverted)) << c.name;
  }
}

TEST(Polyline, SegmentsMeetWithoutGapsAndLeaveOutTheLastPoint) {
  QImage image = Plain(7, 5, '.');
  DeviceContext dc(image, nullptr);
  const Point points[] = {{1, 0}, {5, 0}, {5, 4}, {1, 4}};
  dc.polyline(points);
  EXPECT_EQ(Rows({".#####.", ".....#.", ".....#.", ".....#.", "..####."}), Rows(image));
  // Fewer than two points draw nothing.
  QImage untouched = Plain(3, 3, '.');
  DeviceContext dc2(untouched, nullptr);
  dc2.polyline(std::span<const Point>(points, 1));
  dc2.polyline(std::span<const Point>());
  EXPECT_EQ(Rows({"...", "...", "..."}), Rows(untouched));
}

TEST(WidePen, CoversTheSquareAroundEachLinePixel) {
  // clang-format off
  const struct {
    const char* name;
    int width;
    Point from;
    Point to;
    std::string expected;
  } cases[] = {
      // Width 2: from p - 1 to p on both axes.
      {"2 across", 2, {2, 2}, {5, 2}, Rows({"......", ".####.", ".####.", "......", "......"})},
      {"2 down", 2, {3, 1}, {3, 4}, Rows({"..##..", "..##..", "..##..", "..##..", "......"})},
      {"2 at the edge", 2, {0, 0}, {0, 3}, Rows({"#.....", "#.....", "#.....", "......", "......"})},
      // Width 3: from p - 1 to p + 1.
      {"3 across", 3, {2, 2}, {4, 2}, Rows({"......", ".####.", ".####.", ".####.", "......"})},
      {"3 diagonal", 3, {1, 1}, {3, 3},
       Rows({"###...", "####..", "####..", ".###..", "......"})},
      // Widths below 1 draw as 1.
      {"0", 0, {1, 1}, {4, 1}, Rows({"......", ".###..", "......", "......", "......"})},
  };
  // clang-format on
  for (const auto& c : cases) {
    QImage image = Plain(6, 5, '.');
    DeviceContext dc(image, nullptr);
    dc.selectPen(Pen{c.width, Rgb(0, 0, 0)});
    dc.moveTo(c.from.x, c.from.y);
    dc.lineTo(c.to.x, c.to.y);
    EXPECT_EQ(c.expected, Rows(image)) << c.name;
  }
}

TEST(Pen, ColourReachesThePictureWithRedInTheLowByte) {
  QImage image = Plain(3, 1, '.');
  DeviceContext dc(image, nullptr);
  dc.selectPen(Pen{1, Rgb(255, 0, 0)});
  dc.lineTo(1, 0);
  dc.selectPen(Pen{1, Rgb(10, 20, 30)});
  dc.lineTo(2, 0);
  EXPECT_EQ(qRgb(255, 0, 0), image.pixel(0, 0));
  EXPECT_EQ(qRgb(10, 20, 30), image.pixel(1, 0));
  EXPECT_EQ(Rgb(10, 20, 30), dc.pixel(1, 0));
  EXPECT_EQ(0x1E140Au, dc.pixel(1, 0));
}

TEST(InvertedLine, IgnoresBackgroundModeAndPenColour) {
  QImage image = drawtest::Picture({"gr.#"});
  DeviceContext dc(image, nullptr);
  dc.setRasterOp(RasterOp::Invert);
  dc.setBackgroundMode(BackgroundMode::Transparent);
  dc.selectPen(Pen{1, Rgb(0, 0, 255)});
  dc.lineTo(4, 0);
  EXPECT_EQ(Rows({"st#."}), Rows(image));
}

}  // namespace
