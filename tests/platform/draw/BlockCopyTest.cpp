// BlockCopyTest.cpp: block copies from memory contexts and within one picture.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "TestPicture.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"

namespace {

using drawtest::Picture;
using drawtest::Plain;
using drawtest::Rows;
using platform::Bitmap;
using platform::DeviceContext;

struct CopyCase {
  const char* name;
  int x, y, width, height, sx, sy;
  std::string expected;  // on a white 6 x 4 picture
};

TEST(BlockCopy, CopiesExactlyTheBlockThatLiesOnBothSurfaces) {
  // The source: a 3 x 2 picture.
  QImage source = Picture({"rgb", "cy#"});
  DeviceContext from(source, nullptr);
  const CopyCase cases[] = {
      {"whole", 1, 1, 3, 2, 0, 0, Rows({"......", ".rgb..", ".cy#..", "......"})},
      {"part", 4, 0, 2, 1, 1, 1, Rows({"....y#", "......", "......", "......"})},
      // Past the source's edges the destination keeps its pixels.
      {"taller than the source", 0, 0, 3, 4, 0, 0, Rows({"rgb...", "cy#...", "......", "......"})},
      {"from left of the source", 0, 2, 3, 2, -1, 0,
       Rows({"......", "......", ".rg...", ".cy..."})},
      {"wholly outside the source", 0, 0, 3, 2, 3, 0,
       Rows({"......", "......", "......", "......"})},
      // Clipped to the destination.
      {"off the right edge", 4, 3, 3, 2, 0, 0, Rows({"......", "......", "......", "....rg"})},
      {"off the top left", -1, -1, 3, 2, 0, 0, Rows({"y#....", "......", "......", "......"})},
      {"no size", 0, 0, 0, 2, 0, 0, Rows({"......", "......", "......", "......"})},
  };
  for (const CopyCase& c : cases) {
    QImage image = Plain(6, 4, '.');
    DeviceContext dc(image, nullptr);
    dc.blockCopy(c.x, c.y, c.width, c.height, from, c.sx, c.sy);
    EXPECT_EQ(c.expected, Rows(image)) << c.name;
  }
  EXPECT_EQ(Rows({"rgb", "cy#"}), Rows(source)) << "the source is left alone";
}

TEST(BlockCopy, IgnoresTheRasterOperation) {
  QImage source = Picture({"rg"});
  DeviceContext from(source, nullptr);
  QImage image = Plain(2, 1, '.');
  DeviceContext dc(image, nullptr);
  dc.setRasterOp(platform::RasterOp::Invert);
  dc.blockCopy(0, 0, 2, 1, from, 0, 0);
  EXPECT_EQ(Rows({"rg"}), Rows(image));
}

TEST(BlockCopy, WithinOnePictureReadsThePixelsFromBeforeTheCopy) {
  const struct {
    const char* name;
    int x, y, sx, sy;
    std::string expected;
  } cases[] = {
      {"right by one", 1, 0, 0, 0, Rows({"rrgb.", "ccy#.", "....."})},
      {"left by one", 0, 0, 1, 0, Rows({"gbbb.", "y###.", "....."})},
      {"down by one", 0, 1, 0, 0, Rows({"rgbb.", "rgb#.", "cy#.."})},
      {"up by one", 0, 0, 0, 1, Rows({"cy#b.", "...#.", "....."})},
  };
  for (const auto& c : cases) {
    QImage image = Picture({"rgbb.", "cy##.", "....."});
    DeviceContext dc(image, nullptr);
    dc.blockCopy(c.x, c.y, 3, 2, dc, c.sx, c.sy);
    EXPECT_EQ(c.expected, Rows(image)) << c.name;
  }
}

// The button bar's case: a picture copied from a memory context holding a bitmap.
TEST(BlockCopy, FromAMemoryContextOverABitmap) {
  Bitmap picture = Bitmap::blank(3, 2, platform::Rgb(0, 0, 255));
  DeviceContext memory(picture);
  memory.moveTo(0, 1);
  memory.lineTo(2, 1);  // drawn into the bitmap itself
  EXPECT_EQ(platform::Rgb(0, 0, 0), picture.pixel(1, 1));

  QImage image = Plain(5, 4, '.');
  DeviceContext dc(image, nullptr);
  dc.blockCopy(2, 2, 3, 3, memory, 0, 0);
  EXPECT_EQ(Rows({".....", ".....", "..bbb", "..##b"}), Rows(image));
}

// A missing picture gives a context without pixels: copying from it leaves the face alone.
TEST(BlockCopy, FromANullBitmapChangesNothing) {
  Bitmap missing;
  DeviceContext memory(missing);
  EXPECT_EQ(0, memory.width());
  EXPECT_EQ(0, memory.height());
  memory.lineTo(3, 3);  // nothing to draw on, and no harm
  memory.rectangle(0, 0, 3, 3);
  memory.drawText("W", platform::Rect{0, 0, 10, 10}, platform::kTextCentre);
  EXPECT_EQ(0u, memory.pixel(0, 0));

  QImage image = Plain(3, 2, 'g');
  DeviceContext dc(image, nullptr);
  dc.blockCopy(0, 0, 3, 2, memory, 0, 0);
  EXPECT_EQ(Rows({"ggg", "ggg"}), Rows(image));
}

}  // namespace
