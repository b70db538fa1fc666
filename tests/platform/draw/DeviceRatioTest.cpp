// DeviceRatioTest.cpp: drawing onto surfaces of device pixel ratio above 1: logical calls,
// device pixels, pens r pixels wide, crisp letters, exact inversion, unsmoothed pictures.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <array>
#include <string>
#include <vector>

#include "TestPicture.h"
#include "model/RingShapes.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/internal/SystemFont.h"

namespace {

using drawtest::ColourOf;
using drawtest::Plain;
using drawtest::Rows;
using platform::BackgroundMode;
using platform::DeviceContext;
using platform::Pen;
using platform::Point;
using platform::RasterOp;
using platform::Rect;
using platform::Rgb;

constexpr platform::Colour kBlack = Rgb(0, 0, 0);
constexpr platform::Colour kCyan = Rgb(0, 255, 255);

// A surface of width x height logical pixels at ratio, filled with one colour.
QImage Surface(int width, int height, double ratio, char fill) {
  const auto device = [ratio](int v) { return static_cast<int>(std::floor(v * ratio + 0.5)); };
  QImage image = Plain(device(width), device(height), fill);
  image.setDevicePixelRatio(ratio);
  return image;
}

// The r = 1 picture with each pixel made a 2 x 2 block.
QImage Doubled(const QImage& image) {
  QImage doubled = image.scaled(image.width() * 2, image.height() * 2);
  doubled.setDevicePixelRatio(1);
  return doubled;
}

// Horizontal and vertical lines and rectangles at r = 2 are the r = 1 pictures with every
// pixel a 2 x 2 block: the same paths, a pen two device pixels wide.
TEST(DeviceRatio, StraightLinesAndRectanglesAtTwoAreTheLogicalPicturesDoubled) {
  struct Case {
    const char* name;
    std::function<void(DeviceContext&)> draw;
  };
  // clang-format off
  const Case cases[] = {
      {"line across", [](DeviceContext& dc) { dc.moveTo(1, 2); dc.lineTo(7, 2); }},
      {"line back", [](DeviceContext& dc) { dc.moveTo(7, 3); dc.lineTo(1, 3); }},
      {"line down", [](DeviceContext& dc) { dc.moveTo(2, 0); dc.lineTo(2, 6); }},
      {"corner", [](DeviceContext& dc) {
         const Point path[] = {{1, 1}, {6, 1}, {6, 5}};
         dc.polyline(path);
       }},
      {"rectangle", [](DeviceContext& dc) { dc.rectangle(1, 1, 7, 5); }},
      {"wide pen", [](DeviceContext& dc) {
         dc.selectPen(Pen{2, kBlack});
         dc.moveTo(1, 3);
         dc.lineTo(6, 3);
       }},
      {"wide rectangle", [](DeviceContext& dc) {
         dc.selectPen(Pen{2, kBlack});
         dc.rectangle(2, 2, 6, 5);
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    QImage logical = Plain(8, 7, 'g');
    DeviceContext one(logical, nullptr);
    c.draw(one);
    QImage device = Surface(8, 7, 2, 'g');
    DeviceContext two(device, nullptr);
    c.draw(two);
    QImage seen = device;
    seen.setDevicePixelRatio(1);
    EXPECT_EQ(Rows(Doubled(logical)), Rows(seen)) << c.name;
    EXPECT_EQ(8, two.width()) << c.name;
    EXPECT_EQ(7, two.height()) << c.name;
  }
}

void DrawRing(DeviceContext& dc, std::int16_t direction, Point start, Point end) {
  dc.selectPen(Pen{1, kCyan});
  for (const lexigrid::RingPiece piece :
       {lexigrid::RingPiece::StartCap, lexigrid::RingPiece::EndCap, lexigrid::RingPiece::Sides}) {
    for (const lexigrid::PenStep& step : lexigrid::RingPieceSteps(piece, direction)) {
      const Point& anchor = step.anchor == lexigrid::PenStep::Anchor::Start ? start : end;
      if (step.kind == lexigrid::PenStep::Kind::Move) {
        dc.moveTo(anchor.x + step.dx, anchor.y + step.dy);
      } else {
        dc.lineTo(anchor.x + step.dx, anchor.y + step.dy);
      }
    }
  }
}

// A ring of each direction at r = 2 follows the logical ring: every logical pixel it covers
// at r = 1 has its 2 x 2 block reached, so the outline stays closed wherever it was, and
// nothing lies more than a device pixel beyond the doubled outline. Its straight runs are
// two device pixels thick, like the controls' lines beside the board.
TEST(DeviceRatio, RingsOfEveryDirectionFollowTheirLogicalOutlineAtTwo) {
  struct Case {
    std::int16_t direction;
    Point start, end;  // cell origins, three cells apart
  };
  const Case cases[] = {
      {1, {4, 4}, {88, 4}},
      {2, {4, 4}, {88, 70}},
      {3, {4, 4}, {4, 70}},
      {4, {88, 4}, {4, 70}},
  };
  for (const Case& c : cases) {
    QImage logical = Plain(124, 96, 'g');
    DeviceContext one(logical, nullptr);
    DrawRing(one, c.direction, c.start, c.end);
    QImage device = Surface(124, 96, 2, 'g');
    DeviceContext two(device, nullptr);
    DrawRing(two, c.direction, c.start, c.end);

    const QImage doubled = Doubled(logical);
    const auto isRing = [](const QImage& image, int x, int y) {
      return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
             image.pixel(x, y) == qRgb(0, 255, 255);
    };
    for (int y = 0; y < logical.height(); ++y) {
      for (int x = 0; x < logical.width(); ++x) {
        if (!isRing(logical, x, y)) continue;
        const bool reached = isRing(device, 2 * x, 2 * y) || isRing(device, 2 * x + 1, 2 * y) ||
                             isRing(device, 2 * x, 2 * y + 1) ||
                             isRing(device, 2 * x + 1, 2 * y + 1);
        ASSERT_TRUE(reached) << "direction " << c.direction << " lost (" << x << ", " << y << ")";
      }
    }
    int drawn = 0;
    for (int y = 0; y < device.height(); ++y) {
      for (int x = 0; x < device.width(); ++x) {
        if (!isRing(device, x, y)) continue;
        ++drawn;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy) {
          for (int dx = -1; dx <= 1 && !near; ++dx) near = isRing(doubled, x + dx, y + dy);
        }
        ASSERT_TRUE(near) << "direction " << c.direction << " strays to (" << x << ", " << y << ")";
      }
    }
    EXPECT_GT(drawn, 0) << c.direction;
  }
  // Straight sides: along a row the top side is exactly two device rows.
  QImage device = Surface(124, 30, 2, 'g');
  DeviceContext two(device, nullptr);
  DrawRing(two, 1, {4, 4}, {88, 4});
  const int column = 2 * 60;
  std::string thickness;
  for (int y = 0; y < device.height(); ++y)
    thickness += device.pixel(column, y) == qRgb(0, 255, 255) ? 'c' : '.';
  EXPECT_EQ(std::string(8, '.') + "cc" + std::string(28, '.') + "cc" + std::string(20, '.'),
            thickness);
}

// The rubber band is drawn and taken away by inverting: at every ratio the second
// inversion restores every device pixel, wherever the line runs and however the path
// crosses itself.
TEST(DeviceRatio, InvertingTwiceRestoresEveryDevicePixelAtAnyRatio) {
  const std::vector<std::vector<Point>> paths = {
      {{3, 3}, {40, 17}},
      {{40, 2}, {2, 30}},
      {{5, 25}, {35, 5}, {35, 28}, {2, 10}},  // crosses itself
      {{10, 10}, {10, 10}},                   // no length
  };
  for (const double ratio : {2.0, 1.5, 1.25, 3.0}) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      QImage image = Surface(44, 32, ratio, 'g');
      {
        DeviceContext letters(image, nullptr);
        letters.setBackgroundMode(BackgroundMode::Transparent);
        letters.drawText("W", Rect{0, 0, 28, 22}, platform::kTextCentre);
        letters.drawText("M", Rect{16, 10, 44, 32}, platform::kTextCentre);
      }
      const QImage before = image.copy();
      DeviceContext dc(image, nullptr);
      dc.setRasterOp(RasterOp::Invert);
      dc.polyline(paths[i]);
      if (paths[i].front() != paths[i].back()) {
        EXPECT_NE(before, image) << "ratio " << ratio << " path " << i << " shows nothing";
      }
      // Inverted once each: exactly the pixels the same path in black covers change.
      QImage black = before.copy();
      {
        DeviceContext pen(black, nullptr);
        pen.selectPen(Pen{1, Rgb(0, 0, 0)});
        pen.polyline(paths[i]);
      }
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const bool covered =
              black.pixel(x, y) == qRgb(0, 0, 0) && before.pixel(x, y) != qRgb(0, 0, 0);
          if (!covered && before.pixel(x, y) == qRgb(0, 0, 0)) continue;  // a letter's stroke
          ASSERT_EQ(covered, image.pixel(x, y) != before.pixel(x, y))
              << "ratio " << ratio << " path " << i << " at (" << x << ", " << y << ")";
        }
      }
      dc.polyline(paths[i]);
      EXPECT_EQ(before, image) << "ratio " << ratio << " path " << i;
    }
  }
}

// Fractional ratios: the pen is round(r) device pixels wide everywhere, so the two sides of
// a ring are equally thick and the lines of a closed path meet without a gap.
TEST(DeviceRatio, FractionalRatiosKeepSidesEquallyThickAndPathsClosed) {
  for (const double ratio : {1.25, 1.5, 1.75}) {
    QImage image = Surface(40, 30, ratio, 'g');
    DeviceContext dc(image, nullptr);
    const Point box[] = {{5, 5}, {31, 5}, {31, 21}, {5, 21}, {5, 5}};
    dc.polyline(box);
    const int pen = static_cast<int>(std::floor(ratio + 0.5));
    // Thickness of each side, measured across it through its middle.
    const auto runAcross = [&](int x0, int y0, int dx, int dy) {
      int run = 0;
      bool in = false;
      for (int x = x0, y = y0; x >= 0 && y >= 0 && x < image.width() && y < image.height();
           x += dx, y += dy) {
        const bool black = image.pixel(x, y) == qRgb(0, 0, 0);
        if (black) {
          ++run;
          in = true;
        } else if (in) {
          break;
        }
      }
      return run;
    };
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    EXPECT_EQ(pen, runAcross(midX, 0, 0, 1)) << ratio << " top";
    EXPECT_EQ(pen, runAcross(midX, image.height() - 1, 0, -1)) << ratio << " bottom";
    EXPECT_EQ(pen, runAcross(0, midY, 1, 0)) << ratio << " left";
    EXPECT_EQ(pen, runAcross(image.width() - 1, midY, -1, 0)) << ratio << " right";
    // Closed: the outline is one ring, so filling from outside never reaches the middle.
    std::vector<std::vector<bool>> seen(static_cast<std::size_t>(image.height()),
                                        std::vector<bool>(static_cast<std::size_t>(image.width())));
    std::vector<std::pair<int, int>> todo = {{0, 0}};
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
      auto&& mark = seen[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      if (mark || image.pixel(x, y) == qRgb(0, 0, 0)) continue;
      mark = true;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    EXPECT_FALSE(seen[static_cast<std::size_t>(midY)][static_cast<std::size_t>(midX)])
        << ratio << " leaks";
  }
}

// Letters are rasterised at the device resolution: the same pixels as Qt's own text at
// that ratio, not the r = 1 letter doubled. At r = 1 they are Qt's own pixels too.
TEST(DeviceRatio, LettersAreQtsOwnTextAtTheDeviceResolution) {
  const QFont font = platform::SystemFont();
  const QFontMetrics metrics(font);
  for (const double ratio : {1.0, 2.0}) {
    for (const char* text : {"W", "Q", "Lexigrid v1.0", "\xC9"}) {
      const Rect cell{2, 3, 120, 25};
      QImage ours = Surface(124, 28, ratio, 'g');
      DeviceContext dc(ours, nullptr);
      dc.setBackgroundMode(BackgroundMode::Transparent);
      dc.drawText(text, cell, platform::kTextCentre);

      QImage qt = Surface(124, 28, ratio, 'g');
      const QString s = QString::fromLatin1(text);
      const int x = cell.left + (cell.width() - metrics.horizontalAdvance(s)) / 2;
      {
        QPainter painter(&qt);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setClipRect(QRect(cell.left, cell.top, cell.width(), cell.height()));
        painter.drawText(QPoint(x, cell.top + metrics.ascent()), s);
      }
      EXPECT_EQ(Rows(qt), Rows(ours)) << text << " at " << ratio;
    }
  }
  // At 2 the letter is not the r = 1 letter doubled: its strokes have odd device edges.
  QImage one = Plain(30, 24, 'g');
  DeviceContext dcOne(one, nullptr);
  dcOne.setBackgroundMode(BackgroundMode::Transparent);
  dcOne.drawText("W", Rect{0, 0, 30, 24}, platform::kTextCentre);
  QImage two = Surface(30, 24, 2, 'g');
  DeviceContext dcTwo(two, nullptr);
  dcTwo.setBackgroundMode(BackgroundMode::Transparent);
  dcTwo.drawText("W", Rect{0, 0, 30, 24}, platform::kTextCentre);
  QImage seen = two;
  seen.setDevicePixelRatio(1);
  EXPECT_NE(Rows(Doubled(one)), Rows(seen));
}

// A bar button's picture is a 1 x bitmap: copied onto a surface at r = 2 each of its pixels
// becomes a 2 x 2 block, with no smoothing between them.
TEST(DeviceRatio, PicturesAreScaledByWholePixelsWithoutSmoothing) {
  platform::Bitmap bitmap = platform::Bitmap::blank(3, 2, Rgb(255, 0, 0));
  {
    DeviceContext paint(bitmap);
    paint.selectPen(Pen{1, Rgb(0, 0, 255)});
    paint.moveTo(1, 0);
    paint.lineTo(1, 2);
  }
  DeviceContext from(bitmap);
  QImage face = Surface(5, 3, 2, '.');
  DeviceContext dc(face, nullptr);
  dc.blockCopy(1, 1, 3, 2, from, 0, 0);
  EXPECT_EQ(Rgb(0, 0, 255), dc.pixel(2, 1));
  QImage seen = face;
  seen.setDevicePixelRatio(1);
  EXPECT_EQ(
      Rows({"..........", "..........", "..rrbbrr..", "..rrbbrr..", "..rrbbrr..", "..rrbbrr.."}),
      Rows(seen));
}

}  // namespace
