// BitmapTest.cpp: pictures loaded from the resources by name, blank pictures, and drawing into
// them.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <utility>

#include "TestPicture.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"

namespace {

using platform::Bitmap;
using platform::Rgb;

// DRAW_PROBE.bmp (tests' own resource): 4 x 3, 16 colours, stored bottom row first.
const std::string kProbeRows = drawtest::Rows({"rGb.", "#yc?", "g.#r"});

std::string RowsOf(const Bitmap& bitmap) {
  std::string out;
  for (int y = 0; y < bitmap.height(); ++y) {
    if (y > 0) out += '\n';
    for (int x = 0; x < bitmap.width(); ++x) out += drawtest::CharOf(bitmap.pixel(x, y));
  }
  return out;
}

TEST(BitmapLoad, MatchesTheNameWithoutRegardToCase) {
  for (const char* name : {"DRAW_PROBE", "draw_probe", "Draw_Probe", "dRAW_pROBE"}) {
    const Bitmap bitmap = Bitmap::load(name);
    ASSERT_FALSE(bitmap.isNull()) << name;
    EXPECT_EQ(4, bitmap.width()) << name;
    EXPECT_EQ(3, bitmap.height()) << name;
    EXPECT_EQ(kProbeRows, RowsOf(bitmap)) << name;
    EXPECT_EQ(Rgb(255, 0, 255), bitmap.pixel(3, 1)) << name;
    ASSERT_NE(nullptr, bitmap.image()) << name;
    EXPECT_EQ(QImage::Format_RGB32, bitmap.image()->format()) << name;
  }
}

TEST(BitmapLoad, NullWhenThereIsNoSuchPicture) {
  // A name is one file of the pictures' folder, never a path: not even one that leads back
  // into the folder.
  for (const char* name : {"MISSING", "", "DRAW_PROB", "DRAW_PROBE.bmp", "BROKEN", "../DRAW_PROBE",
                           "../bitmaps/DRAW_PROBE", "./DRAW_PROBE", "/bitmaps/DRAW_PROBE"}) {
    const Bitmap bitmap = Bitmap::load(name);
    EXPECT_TRUE(bitmap.isNull()) << name;
    EXPECT_EQ(0, bitmap.width()) << name;
    EXPECT_EQ(0, bitmap.height()) << name;
    EXPECT_EQ(nullptr, bitmap.image()) << name;
    EXPECT_EQ(0u, bitmap.pixel(0, 0)) << name;
  }
}

// DRAW_PROBE@2x.bmp: the 4 x 3 probe drawn again at 2x, one device pixel (1, 0) white where
// doubling would give red, so that a test tells the drawing from the probe enlarged. There is
// no 3x drawing.
const std::string kProbeTwoRows =
    drawtest::Rows({"r.GGbb..", "rrGGbb..", "##yycc??", "##yycc??", "gg..##rr", "gg..##rr"});

TEST(BitmapLoad, TakesTheDrawingMadeForTheRatio) {
  struct RatioCase {
    double ratio;
    int deviceWidth, deviceHeight;
    double deviceRatio;
    std::string deviceRows;  // empty: not checked (smoothed)
  };
  // clang-format off
  const RatioCase kRatios[] = {
      // The 1x picture as stored.
      {1.0, 4, 3, 1.0, kProbeRows},
      {0.5, 4, 3, 1.0, kProbeRows},
      // The 2x drawing as drawn.
      {2.0, 8, 6, 2.0, kProbeTwoRows},
      // Between 1 and 2: the 2x drawing scaled down to the ratio's device pixels.
      {1.5, 6, 5, 1.5, ""},
      {1.25, 5, 4, 1.25, ""},
      // Above 2 the 3x drawing would be taken; without one, the 1x picture.
      {2.5, 4, 3, 1.0, kProbeRows},
      {3.0, 4, 3, 1.0, kProbeRows},
  };
  // clang-format on
  for (const RatioCase& c : kRatios) {
    const Bitmap bitmap = Bitmap::load("draw_probe", c.ratio);
    ASSERT_FALSE(bitmap.isNull()) << c.ratio;
    EXPECT_EQ(4, bitmap.width()) << c.ratio;
    EXPECT_EQ(3, bitmap.height()) << c.ratio;
    EXPECT_EQ(c.deviceRatio, bitmap.deviceRatio()) << c.ratio;
    const QImage& image = *bitmap.image();
    EXPECT_EQ(c.deviceWidth, image.width()) << c.ratio;
    EXPECT_EQ(c.deviceHeight, image.height()) << c.ratio;
    EXPECT_EQ(QImage::Format_RGB32, image.format()) << c.ratio;
    if (c.deviceRows.empty()) continue;
    EXPECT_EQ(c.deviceRows, drawtest::Rows(image)) << c.ratio;
    // Read in pixels, each shows the top-left device pixel of its place.
    EXPECT_EQ(Rgb(255, 0, 255), bitmap.pixel(3, 1)) << c.ratio;
  }
}

TEST(BitmapBlank, AtARatioHasItsDevicePixelsAndItsSizeInPixels) {
  for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
    const Bitmap bitmap = Bitmap::blank(85, 57, Rgb(192, 192, 192), ratio);
    EXPECT_EQ(85, bitmap.width()) << ratio;
    EXPECT_EQ(57, bitmap.height()) << ratio;
    EXPECT_EQ(ratio, bitmap.deviceRatio()) << ratio;
    EXPECT_EQ(static_cast<int>(85 * ratio + 0.5), bitmap.image()->width()) << ratio;
    EXPECT_EQ(static_cast<int>(57 * ratio + 0.5), bitmap.image()->height()) << ratio;
  }
}

TEST(BitmapBlank, FilledWithOneColour) {
  const Bitmap bitmap = Bitmap::blank(3, 2, Rgb(0, 255, 255));
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(drawtest::Rows({"ccc", "ccc"}), RowsOf(bitmap));
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
    EXPECT_EQ(0u, bitmap.pixel(x, y)) << x << ", " << y;
  }
  for (auto [w, h] : {std::pair{0, 2}, {3, 0}, {-1, 4}}) {
    EXPECT_TRUE(Bitmap::blank(w, h, Rgb(0, 0, 0)).isNull()) << w << " x " << h;
  }
}

TEST(BitmapBlank, MovesLeaveTheSourceNull) {
  Bitmap a = Bitmap::blank(2, 2, Rgb(255, 0, 0));
  Bitmap b = std::move(a);
  EXPECT_FALSE(b.isNull());
  EXPECT_EQ(Rgb(255, 0, 0), b.pixel(1, 1));
  Bitmap c;
  c = std::move(b);
  EXPECT_EQ(Rgb(255, 0, 0), c.pixel(0, 0));
}

TEST(BitmapContext, DrawsIntoTheBitmap) {
  Bitmap bitmap = Bitmap::blank(5, 4, Rgb(255, 255, 255));
  {
    platform::DeviceContext dc(bitmap);
    EXPECT_EQ(5, dc.width());
    EXPECT_EQ(4, dc.height());
    dc.selectBrush(platform::Brush{Rgb(128, 128, 128)});
    dc.rectangle(0, 0, 4, 3);
    dc.setRasterOp(platform::RasterOp::Invert);
    dc.moveTo(4, 3);
    dc.lineTo(0, 3);
  }
  EXPECT_EQ(drawtest::Rows({"####.", "#gg#.", "####.", ".####"}), RowsOf(bitmap));
}

}  // namespace
