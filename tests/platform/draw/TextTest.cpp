// TextTest.cpp: one line of text in the system font, placed at the top of its rectangle, centred
// and clipped.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <string>

#include "TestPicture.h"
#include "platform/DeviceContext.h"
#include "platform/internal/SystemFont.h"

namespace {

using drawtest::Plain;
using platform::BackgroundMode;
using platform::DeviceContext;
using platform::kTextCentre;
using platform::Rect;
using platform::Rgb;

constexpr platform::Colour kGrey = Rgb(128, 128, 128);
constexpr platform::Colour kBlack = Rgb(0, 0, 0);
constexpr platform::Colour kWhite = Rgb(255, 255, 255);

bool Inside(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The bounding box of the pixels of one colour; empty (0, 0, 0, 0) when there are none.
Rect BoxOf(const DeviceContext& dc, platform::Colour colour) {
  Rect box{dc.width(), dc.height(), 0, 0};
  for (int y = 0; y < dc.height(); ++y) {
    for (int x = 0; x < dc.width(); ++x) {
      if (dc.pixel(x, y) != colour) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box.right == 0 ? Rect{} : box;
}

struct TextCase {
  const char* name;
  const char* text;
  Rect r;
  unsigned format;
};

// On grey, in transparent mode: black strokes inside r, nothing changed outside it, and
// nothing but black and the background inside (no blending).
TEST(DrawText, BlackStrokesInsideTheRectangleOnly) {
  const TextCase cases[] = {
      {"a letter in a board cell", "W", {28, 22, 56, 44}, kTextCentre},
      {"left aligned", "Lexigrid", {4, 4, 90, 30}, 0},
      {"wider than its rectangle", "WWWWWWWW", {30, 10, 50, 40}, kTextCentre},
      {"shorter than a line", "Mg", {10, 10, 60, 16}, kTextCentre},
      {"reaching past the surface", "Hello", {-12, -5, 20, 12}, 0},
  };
  for (const TextCase& c : cases) {
    QImage image = Plain(100, 50, 'g');
    DeviceContext dc(image, nullptr);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.drawText(c.text, c.r, c.format);
    int black = 0;
    for (int y = 0; y < dc.height(); ++y) {
      for (int x = 0; x < dc.width(); ++x) {
        const platform::Colour p = dc.pixel(x, y);
        if (!Inside(c.r, x, y)) {
          ASSERT_EQ(kGrey, p) << c.name << " changed (" << x << ", " << y << ")";
        } else {
          ASSERT_TRUE(p == kGrey || p == kBlack) << c.name << " blended (" << x << ", " << y << ")";
          black += p == kBlack;
        }
      }
    }
    EXPECT_GT(black, 0) << c.name;
  }
}

TEST(DrawText, CentredAcrossAndAtTheTop) {
  const struct {
    const char* text;
    Rect r;
  } cases[] = {
      {"W", {28, 22, 56, 44}},  // board cells
      {"I", {28, 22, 56, 44}},
      {"M", {0, 0, 28, 22}},
      {"Lexigrid v1.0", {0, 10, 200, 40}},
      {"Lexigrid v1.0", {13, 10, 160, 15}},  // cut below the capitals' tops
  };
  for (const auto& c : cases) {
    QImage image = Plain(200, 50, 'g');
    DeviceContext dc(image, nullptr);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.drawText(c.text, c.r, kTextCentre);
    const Rect ink = BoxOf(dc, kBlack);
    // Centred: the space left and right of the strokes differs by the glyphs' side
    // bearings at most.
    const int leftGap = ink.left - c.r.left;
    const int rightGap = c.r.right - ink.right;
    EXPECT_LE(std::abs(leftGap - rightGap), 3) << c.text << " in " << c.r << ": ink " << ink;
    // At the top: capitals start within the first few rows and fit in one line.
    EXPECT_GE(ink.top, c.r.top) << c.text << " in " << c.r;
    EXPECT_LE(ink.top, c.r.top + 4) << c.text << " in " << c.r << ": ink " << ink;
    EXPECT_LE(ink.bottom, c.r.top + QFontMetrics(platform::SystemFont()).height())
        << c.text << " in " << c.r;
  }
}

TEST(DrawText, LeftAlignedWithoutTheCentreFlag) {
  QImage image = Plain(200, 30, 'g');
  DeviceContext dc(image, nullptr);
  dc.setBackgroundMode(BackgroundMode::Transparent);
  dc.drawText("Lexigrid", Rect{20, 5, 200, 30}, 0);
  const Rect ink = BoxOf(dc, kBlack);
  EXPECT_GE(ink.left, 20) << ink;
  EXPECT_LE(ink.left, 22) << ink;
}

// Opaque mode fills the text's box (its width by one line) with white under the strokes;
// transparent mode leaves the grey.
TEST(DrawText, OpaqueFillsTheTextBoxAndTransparentLeavesTheBackground) {
  const QFontMetrics metrics(platform::SystemFont());
  const struct {
    const char* name;
    Rect r;
  } cases[] = {
      {"roomy", {10, 5, 110, 45}},
      {"clipped below and at the sides", {40, 8, 60, 14}},
  };
  for (const auto& c : cases) {
    QImage opaque = Plain(120, 50, 'g');
    DeviceContext opaqueDc(opaque, nullptr);
    opaqueDc.drawText("Word", c.r, kTextCentre);

    QImage transparent = Plain(120, 50, 'g');
    DeviceContext transparentDc(transparent, nullptr);
    transparentDc.setBackgroundMode(BackgroundMode::Transparent);
    transparentDc.drawText("Word", c.r, kTextCentre);

    const int advance = metrics.horizontalAdvance(QStringLiteral("Word"));
    const int left = c.r.left + (c.r.width() - advance) / 2;
    const Rect box{std::max(left, c.r.left), c.r.top, std::min(left + advance, c.r.right),
                   std::min(c.r.top + metrics.height(), c.r.bottom)};
    EXPECT_EQ(box, BoxOf(opaqueDc, kWhite)) << c.name;
    EXPECT_EQ(Rect{}, BoxOf(transparentDc, kWhite)) << c.name;
    // The strokes are the same either way.
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 120; ++x) {
        ASSERT_EQ(opaqueDc.pixel(x, y) == kBlack, transparentDc.pixel(x, y) == kBlack)
            << c.name << " at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(DrawText, NothingToDrawChangesNothing) {
  const TextCase cases[] = {
      {"empty text", "", {0, 0, 40, 20}, kTextCentre},
      {"empty rectangle", "W", {10, 10, 10, 30}, kTextCentre},
      {"off the surface", "W", {50, 0, 80, 20}, kTextCentre},
  };
  for (const TextCase& c : cases) {
    QImage image = Plain(40, 20, 'g');
    DeviceContext dc(image, nullptr);
    dc.drawText(c.text, c.r, c.format);
    EXPECT_EQ(Rect{}, BoxOf(dc, kWhite)) << c.name;
    EXPECT_EQ(Rect{}, BoxOf(dc, kBlack)) << c.name;
  }
}

TEST(DrawText, TextThatIsNotUtf8IsReadAsLatin1) {
  // "\xC9" alone is not UTF-8: it is drawn as the capital E acute, not as a replacement mark.
  QImage latin = Plain(40, 20, 'g');
  DeviceContext latinDc(latin, nullptr);
  latinDc.setBackgroundMode(BackgroundMode::Transparent);
  latinDc.drawText("\xC9", Rect{0, 0, 40, 20}, kTextCentre);

  QImage utf8 = Plain(40, 20, 'g');
  DeviceContext utf8Dc(utf8, nullptr);
  utf8Dc.setBackgroundMode(BackgroundMode::Transparent);
  utf8Dc.drawText("\xC3\x89", Rect{0, 0, 40, 20}, kTextCentre);
  EXPECT_EQ(drawtest::Rows(utf8), drawtest::Rows(latin));
  EXPECT_NE(Rect{}, BoxOf(latinDc, kBlack));
}

// Text drawn between lines keeps the lines' pixel rules working on the same picture.
TEST(DrawText, MixesWithLinesOnOneContext) {
  QImage image = Plain(60, 30, 'g');
  DeviceContext dc(image, nullptr);
  dc.setBackgroundMode(BackgroundMode::Transparent);
  dc.drawText("A", Rect{0, 0, 30, 22}, kTextCentre);
  dc.moveTo(0, 25);
  dc.lineTo(60, 25);
  dc.drawText("B", Rect{30, 0, 60, 22}, kTextCentre);
  EXPECT_EQ(kBlack, dc.pixel(0, 25));
  EXPECT_EQ(kBlack, dc.pixel(59, 25));
  const Rect ink = BoxOf(dc, kBlack);
  EXPECT_LT(ink.left, 30);
  EXPECT_GT(ink.right, 30);
}

}  // namespace

namespace {

// The window paints into its picture (erasing, controls) while a game context onto it is
// held; text drawn through the context must leave the picture free for that.
TEST(DrawText, LeavesThePictureFreeForOtherPainters) {
  QImage image = Plain(40, 20, 'g');
  DeviceContext dc(image, nullptr);
  dc.drawText("W", Rect{0, 0, 20, 20}, kTextCentre);
  {
    QPainter erase(&image);
    erase.fillRect(QRect(20, 0, 20, 20), QColor(255, 0, 0));
  }
  EXPECT_EQ(Rgb(255, 0, 0), dc.pixel(30, 10));
  DeviceContext second(image, nullptr);
  second.setBackgroundMode(BackgroundMode::Transparent);
  second.drawText("W", Rect{20, 0, 40, 20}, kTextCentre);
  dc.drawText("M", Rect{0, 0, 20, 20}, kTextCentre);
  EXPECT_NE(Rect{}, BoxOf(second, kBlack));
  int blackOnRed = 0;
  for (int x = 20; x < 40; ++x) {
    for (int y = 0; y < 20; ++y) blackOnRed += dc.pixel(x, y) == kBlack;
  }
  EXPECT_GT(blackOnRed, 0);
}

}  // namespace
