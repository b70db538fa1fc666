// EvenFramesTest.cpp: at a ratio between whole numbers, every framed control's line is as
// thick on each side as on the others.
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <string>

#include "platform/internal/DeviceScale.h"
#include "platform/WindowProbe.h"
#include "tests/platform/core/PlatformFixture.h"

namespace platform_test {
namespace {

// clang-format off
constexpr ControlTemplate kFramed[] = {
    // At odd and even places, so that the sides fall both ways on the device pixels.
    {ControlKind::Frame, 10, "", 5, 5, 60, 20, style::kFrameBlack | kShown},
    {ControlKind::Frame, 11, "", 8, 30, 61, 21, style::kFrameBlack | kShown},
    {ControlKind::Text, 12, "Words", 70, 5, 51, 11, style::kTextCentre | style::kBorder | kShown},
    {ControlKind::Text, 13, "00:00", 71, 20, 50, 12, style::kTextCentre | style::kBorder | kShown},
    {ControlKind::ListBox, 14, "", 5, 55, 69, 71, style::kBorder | style::kVScroll | kShown},
    {ControlKind::ListBox, 15, "", 80, 56, 70, 70, style::kBorder | kShown},
};
// clang-format on
constexpr DialogTemplate kFrames{"LG_TEST_FRAMES", "Frames", 0,      0, 160, 140,
                                 kMainStyle,       "",       kFramed};

struct Sides {
  int top, bottom, left, right;
};

bool Black(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; }

// How many device pixels of black each side shows, counted inwards from the control's device
// rectangle through the middle of each side.
Sides Thickness(const QImage& image, const QRect& device) {
  const int midX = device.left() + device.width() / 2;
  const int midY = device.top() + device.height() / 2;
  Sides s{0, 0, 0, 0};
  while (s.top < device.height() && Black(image, midX, device.top() + s.top)) ++s.top;
  while (s.bottom < device.height() && Black(image, midX, device.bottom() - s.bottom)) ++s.bottom;
  while (s.left < device.width() && Black(image, device.left() + s.left, midY)) ++s.left;
  while (s.right < device.width() && Black(image, device.right() - s.right, midY)) ++s.right;
  return s;
}

using EvenFramesTest = PlatformTest;

TEST_F(EvenFramesTest, EverySideOfEveryFrameIsEquallyThick) {
  registerTemplate(kFrames);
  TestWindow window(app, "LG_TEST_FRAMES");
  ASSERT_TRUE(window.create());
  window.show();
  QApplication::processEvents();
  const double ratio = window.widget()->devicePixelRatioF();
  ASSERT_EQ(1.5, ratio) << "the screen's ratio";
  const QImage picture = window.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const platform::DeviceScale scale{ratio};
  for (const ControlTemplate& c : kFramed) {
    const platform::Rect r = window.itemRect(c.id);
    const QRect device = scale.device(QRect(r.left, r.top, r.width(), r.height()));
    const Sides s = Thickness(picture, device);
    const std::string what = "control " + std::to_string(c.id);
    EXPECT_EQ(scale.unit(), s.top) << what;
    EXPECT_EQ(scale.unit(), s.bottom) << what;
    EXPECT_EQ(scale.unit(), s.left) << what;
    EXPECT_EQ(scale.unit(), s.right) << what;
  }
}

}  // namespace
}  // namespace platform_test
