// RectangleTest.cpp: rectangle outlines and fills, with thin and wide pens, copied or inverted.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <utility>

#include "TestPicture.h"
#include "platform/DeviceContext.h"

namespace {

using drawtest::Plain;
using drawtest::Rows;
using platform::Brush;
using platform::DeviceContext;
using platform::Pen;
using platform::RasterOp;
using platform::Rect;
using platform::Rgb;

// Rectangles are drawn on small pictures and read back as rows of characters, which are compared
// with the expected rows or with a second picture drawn another way. The outline runs along
// left..right-1 and top..bottom-1, the pen widens it on both sides, and the brush fills what is
// left inside. The last tests cover the state a context holds: what its setters return, what lies
// outside its surface, and the format of the image it draws on.
struct RectangleCase {
  const char* name;
  int penWidth;
  Rect r;                // as given to rectangle(), corners possibly swapped
  std::string expected;  // black pen, grey brush, on a white 7 x 6 picture
};

// With pen 3 on {1, 1, 6, 6} the outline pixels lie at 1 and 5 on each axis. Their squares cover
// 0..2 and 4..6, so only (3, 3) is left for the brush. Pen 2 reaches one pixel up and left but
// none down or right, which leaves x 3..4 at y 3 in its case.
TEST(Rectangle, OutlinesWithThePenAndFillsWithTheBrush) {
  const RectangleCase cases[] = {
      {"outline on left..right-1 by top..bottom-1",
       1,
       {1, 1, 6, 5},
       Rows({".......", ".#####.", ".#ggg#.", ".#ggg#.", ".#####.", "......."})},
      {"corners swapped",
       1,
       {6, 5, 1, 1},
       Rows({".......", ".#####.", ".#ggg#.", ".#ggg#.", ".#####.", "......."})},
      {"no inside",
       1,
       {1, 1, 3, 3},
       Rows({".......", ".##....", ".##....", ".......", ".......", "......."})},
      {"one column",
       1,
       {2, 1, 3, 4},
       Rows({".......", "..#....", "..#....", "..#....", ".......", "......."})},
      {"one pixel",
       1,
       {2, 2, 3, 3},
       Rows({".......", ".......", "..#....", ".......", ".......", "......."})},
      {"no width",
       1,
       {2, 1, 2, 5},
       Rows({".......", ".......", ".......", ".......", ".......", "......."})},
      {"clipped",
       1,
       {-2, 3, 4, 9},
       Rows({".......", ".......", ".......", "####...", "ggg#...", "ggg#..."})},
      // A wide pen puts its square on each outline pixel; the inside shrinks accordingly.
      {"pen 2",
       2,
       {2, 2, 7, 6},
       Rows({".......", ".######", ".######", ".##gg##", ".######", ".######"})},
      {"pen 3",
       3,
       {1, 1, 6, 6},
       Rows({"#######", "#######", "#######", "###g###", "#######", "#######"})},
  };
  for (const RectangleCase& c : cases) {
    QImage image = Plain(7, 6, '.');
    DeviceContext dc(image, nullptr);
    dc.selectBrush(Brush{Rgb(128, 128, 128)});
    dc.selectPen(Pen{c.penWidth, Rgb(0, 0, 0)});
    dc.rectangle(c.r.left, c.r.top, c.r.right, c.r.bottom);
    EXPECT_EQ(c.expected, Rows(image)) << c.name;
  }
}

TEST(Rectangle, AFreshContextUsesABlackPenAndAWhiteBrush) {
  // Grey at the start, so that an inside filled with white can be told from one left untouched.
  QImage image = Plain(4, 4, 'g');
  DeviceContext dc(image, nullptr);
  dc.rectangle(0, 0, 4, 4);
  EXPECT_EQ(Rows({"####", "#..#", "#..#", "####"}), Rows(image));
}

// Inverted, every pixel of the rectangle and of the pen's squares changes exactly once:
// the same pixels the copied pen and brush would cover, whatever their colours.
TEST(Rectangle, InvertedCoversEachPixelOnce) {
  const struct {
    const char* name;
    int penWidth;
    Rect r;
  } cases[] = {
      {"thin", 1, {1, 1, 6, 5}},
      {"one row", 1, {1, 2, 6, 3}},
      {"pen 2", 2, {2, 2, 7, 6}},
      {"pen 3, clipped", 3, {-1, 1, 5, 9}},
  };
  for (const auto& c : cases) {
    QImage copied = Plain(7, 6, '.');
    DeviceContext copyDc(copied, nullptr);
    copyDc.selectPen(Pen{c.penWidth, Rgb(0, 0, 0)});
    // A brush as black as the pen makes the copied picture solid black wherever anything is
    // covered. White inverted once is black too, so the two pictures match only if each covered
    // pixel was inverted an odd number of times.
    copyDc.selectBrush(Brush{Rgb(0, 0, 0)});
    copyDc.rectangle(c.r.left, c.r.top, c.r.right, c.r.bottom);

    QImage inverted = Plain(7, 6, '.');
    DeviceContext invertDc(inverted, nullptr);
    invertDc.setRasterOp(RasterOp::Invert);
    // The pen is red and the brush is left at its default, unlike in the copied picture, to show
    // that neither colour affects the inversion.
    invertDc.selectPen(Pen{c.penWidth, Rgb(255, 0, 0)});
    invertDc.rectangle(c.r.left, c.r.top, c.r.right, c.r.bottom);
    EXPECT_EQ(Rows(copied), Rows(inverted)) << c.name;
    // The second drawing must cover the same pixels again, which turns them back to white.
    invertDc.rectangle(c.r.left, c.r.top, c.r.right, c.r.bottom);
    EXPECT_EQ(Rows(Plain(7, 6, '.')), Rows(inverted)) << c.name << ", twice";
  }
}

// Each setter hands back the value it replaces, so a caller can restore it later. Every
// expectation depends on the call before it, and the first of each kind also fixes a fresh
// context's default, so the order of these lines matters.
TEST(ContextState, SelectingReturnsWhatWasSelected) {
  QImage image = Plain(2, 2, '.');
  DeviceContext dc(image, nullptr);
  EXPECT_EQ((Pen{1, Rgb(0, 0, 0)}), dc.selectPen(Pen{2, Rgb(255, 0, 0)}));
  EXPECT_EQ((Pen{2, Rgb(255, 0, 0)}), dc.selectPen(Pen{}));
  EXPECT_EQ((Brush{Rgb(255, 255, 255)}), dc.selectBrush(Brush{Rgb(128, 128, 128)}));
  EXPECT_EQ((Brush{Rgb(128, 128, 128)}), dc.selectBrush(Brush{}));
  EXPECT_EQ(RasterOp::CopyPen, dc.setRasterOp(RasterOp::Invert));
  EXPECT_EQ(RasterOp::Invert, dc.setRasterOp(RasterOp::CopyPen));
  EXPECT_EQ(platform::BackgroundMode::Opaque,
            dc.setBackgroundMode(platform::BackgroundMode::Transparent));
  EXPECT_EQ(platform::BackgroundMode::Transparent,
            dc.setBackgroundMode(platform::BackgroundMode::Opaque));
}

TEST(ContextState, PixelOutsideTheSurfaceIsZero) {
  QImage image = Plain(2, 2, '.');
  DeviceContext dc(image, nullptr);
  EXPECT_EQ(2, dc.width());
  EXPECT_EQ(2, dc.height());
  EXPECT_EQ(Rgb(255, 255, 255), dc.pixel(1, 1));
  // One step past each of the four edges: x = 2 and y = 2 are already outside a 2 x 2 surface.
  // Zero is also the value of black, so the result alone does not tell a caller which of the two
  // it met.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    EXPECT_EQ(0u, dc.pixel(x, y)) << x << ", " << y;
  }
}

TEST(ContextState, AnImageOfAnotherFormatIsDrawnAsRgb32) {
  QImage image(3, 1, QImage::Format_ARGB32_Premultiplied);
  image.fill(qRgb(255, 255, 255));
  DeviceContext dc(image, nullptr);
  dc.selectPen(Pen{1, Rgb(0, 0, 255)});
  dc.lineTo(2, 0);
  // The caller's own image ends up in the new format, so code that holds it must not count on the
  // format it was created with.
  EXPECT_EQ(QImage::Format_RGB32, image.format());
  EXPECT_EQ(Rows({"bb."}), Rows(image));
}

}  // namespace
