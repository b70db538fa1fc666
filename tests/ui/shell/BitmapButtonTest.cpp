// BitmapButtonTest.cpp: the raised and pressed looks of a bar button, and who gets to draw.
#include <QImage>
#include <QString>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "tests/ui/shell/ShellTestSupport.h"
#include "ui/BitmapButton.h"
#include "platform/WindowProbe.h"

namespace lexigrid::test {
namespace {

using platform::Bitmap;
using platform::Colour;
using platform::DeviceContext;
using platform::DrawItemRequest;
using platform::Rgb;

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kBefore = Rgb(0, 128, 0);   // the surface before the button draws
constexpr Colour kPicture = Rgb(255, 0, 0);  // the picture, 85 x 55 ...
constexpr Colour kMarker = Rgb(0, 0, 255);   // ... with one blue pixel at (10, 10)

Bitmap KnownPicture() {
  Bitmap picture = Bitmap::blank(85, 55, kPicture);
  DeviceContext dc(picture);
  dc.selectPen(platform::Pen{1, kMarker});
  dc.moveTo(10, 10);
  dc.lineTo(11, 10);
  return picture;
}

struct Pixel {
  int x, y;
  Colour colour;
};

// The decisive pixels of each look on an 85 x 57 face.
const Pixel kRaised[] = {
    // Black frame along the top and the left; its corner at the top right survives the bevel.
    {0, 0, kBlack},
    {40, 0, kBlack},
    {0, 30, kBlack},
    {84, 0, kBlack},
    // White 2-pixel bevel inside the top and left edges.
    {40, 1, kWhite},
    {40, 2, kWhite},
    {1, 30, kWhite},
    {2, 30, kWhite},
    // Grey 2-pixel bevel along the bottom and the right.
    {40, 55, kGrey},
    {40, 56, kGrey},
    {83, 30, kGrey},
    {84, 30, kGrey},
    // The picture where it was, marker and all.
    {10, 10, kMarker},
    {11, 11, kPicture},
    {40, 30, kPicture},
    {40, 54, kPicture},
};
const Pixel kPressed[] = {
    {0, 0, kBlack},
    {40, 0, kBlack},
    {0, 30, kBlack},
    // Grey bevel, 2 pixels at the top and left ...
    {40, 1, kGrey},
    {40, 2, kGrey},
    {1, 30, kGrey},
    {2, 30, kGrey},
    // ... 1 pixel at the bottom and right, the picture showing just inside it.
    {40, 56, kGrey},
    {84, 30, kGrey},
    {40, 55, kPicture},
    {83, 30, kPicture},
    // The picture moved 2 pixels right and down.
    {12, 12, kMarker},
    {10, 10, kPicture},
    {11, 11, kPicture},
};

struct LookCase {
  const char* what;
  int action;
  int state;
  bool pressed;
};
const LookCase kLooks[] = {
    {"full redraw", platform::kDrawEntire, 0, false},
    {"full redraw of a held-down button", platform::kDrawEntire, platform::kStateSelected, false},
    {"pressed", platform::kDrawSelect, platform::kStateSelected, true},
    {"pressed, with focus", platform::kDrawSelect, platform::kStateSelected | platform::kStateFocus,
     true},
    {"released", platform::kDrawSelect, 0, false},
    {"whole and selection at once, held down", platform::kDrawEntire | platform::kDrawSelect,
     platform::kStateSelected, true},
};

using BitmapButtonTest = ShellTest;

TEST_F(BitmapButtonTest, RaisedAndPressedLooks) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const LookCase& c : kLooks) {
    BitmapButton button(*window, ids::kOpen, "Open", 0, 0, 85, 57, false, KnownPicture());
    Bitmap surface = Bitmap::blank(85, 57, kBefore);
    DeviceContext dc(surface);
    const DrawItemRequest request{platform::kControlTypeButton, ids::kOpen, c.action, c.state, &dc,
                                  platform::Rect{0, 0, 85, 57}};
    button.DrawItem(request);
    EXPECT_EQ(button.isPressed(), c.pressed ? 1 : 0) << c.what;
    for (const Pixel& p :
         c.pressed ? std::span<const Pixel>(kPressed) : std::span<const Pixel>(kRaised)) {
      EXPECT_EQ(dc.pixel(p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
    }
  }
}

// At a device pixel ratio of 2 the face is the r = 1 face with every pixel a 2 x 2 block:
// the picture scaled without smoothing, frame and bevel two device pixels a logical one.
TEST_F(BitmapButtonTest, AtRatioTwoTheFaceIsTheLogicalFaceDoubled) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const LookCase& c : kLooks) {
    BitmapButton button(*window, ids::kOpen, "Open", 0, 0, 85, 57, false, KnownPicture());
    Bitmap logical = Bitmap::blank(85, 57, kBefore);
    DeviceContext one(logical);
    button.DrawItem(DrawItemRequest{platform::kControlTypeButton, ids::kOpen, c.action, c.state,
                                    &one, platform::Rect{0, 0, 85, 57}});
    QImage device(170, 114, QImage::Format_RGB32);
    device.fill(qRgb(0, 128, 0));
    device.setDevicePixelRatio(2);
    DeviceContext two(device, nullptr);
    button.DrawItem(DrawItemRequest{platform::kControlTypeButton, ids::kOpen, c.action, c.state,
                                    &two, platform::Rect{0, 0, 85, 57}});
    const QImage& face = *logical.image();
    for (int y = 0; y < device.height(); ++y) {
      for (int x = 0; x < device.width(); ++x) {
        ASSERT_EQ(device.pixel(x, y), face.pixel(x / 2, y / 2))
            << c.what << " at " << x << "," << y;
      }
    }
  }
}

// A button that names its picture draws the drawing made for its face's ratio: inside the
// frame and bevel, every device pixel is the drawing's own.
TEST_F(BitmapButtonTest, ANamedPictureIsTheDrawingForTheFacesRatio) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  // clang-format off
  const struct {
    int ratio;
    const char* drawing;
  } kDrawings[] = {
      {1, ":/bitmaps/LG_OPEN.bmp"},
      {2, ":/bitmaps/LG_OPEN@2x.bmp"},
      {3, ":/bitmaps/LG_OPEN@3x.bmp"},
  };
  // clang-format on
  for (const auto& d : kDrawings) {
    BitmapButton button(*window, ids::kOpen, "Open", 0, 0, 85, 57, false, "LG_OPEN");
    QImage device(85 * d.ratio, 57 * d.ratio, QImage::Format_RGB32);
    device.fill(qRgb(0, 128, 0));
    device.setDevicePixelRatio(d.ratio);
    DeviceContext dc(device, nullptr);
    button.DrawItem(DrawItemRequest{platform::kControlTypeButton, ids::kOpen, platform::kDrawEntire,
                                    0, &dc, platform::Rect{0, 0, 85, 57}});
    const QImage drawing =
        QImage(QString::fromLatin1(d.drawing)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(85 * d.ratio, drawing.width()) << d.drawing;
    for (int y = 3 * d.ratio; y < 53 * d.ratio; ++y) {
      for (int x = 4 * d.ratio; x < 81 * d.ratio; ++x) {
        ASSERT_EQ(drawing.pixel(x, y), device.pixel(x, y)) << d.drawing << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(BitmapButtonTest, FocusChangeAloneDrawsNothing) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (int held : {0, platform::kStateSelected, platform::kStateFocus}) {
    BitmapButton button(*window, ids::kOpen, "Open", 0, 0, 85, 57, false, KnownPicture());
    Bitmap surface = Bitmap::blank(85, 57, kBefore);
    DeviceContext dc(surface);
    button.DrawItem(DrawItemRequest{platform::kControlTypeButton, ids::kOpen, platform::kDrawFocus,
                                    held, &dc, platform::Rect{0, 0, 85, 57}});
    for (int y = 0; y < 57; ++y) {
      for (int x = 0; x < 85; ++x)
        ASSERT_EQ(dc.pixel(x, y), kBefore) << held << " at " << x << "," << y;
    }
  }
}

TEST_F(BitmapButtonTest, MissingPictureShowsTheFaceColour) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  BitmapButton button(*window, ids::kFun, "Fun", 340, 0, 85, 57, false, "NO_SUCH_PICTURE");
  Bitmap surface = Bitmap::blank(85, 57, kBefore);
  DeviceContext dc(surface);
  button.DrawItem(DrawItemRequest{platform::kControlTypeButton, ids::kFun, platform::kDrawEntire, 0,
                                  &dc, platform::Rect{0, 0, 85, 57}});
  EXPECT_EQ(dc.pixel(40, 30), kButtonFace);
  EXPECT_EQ(dc.pixel(0, 0), kBlack);
  EXPECT_EQ(dc.pixel(40, 1), kWhite);
}

TEST_F(BitmapButtonTest, MainWindowRoutesOnlyItsSixButtons) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  struct Route {
    int controlType;
    int id;
    bool drawn;
  };
  const Route routes[] = {{platform::kControlTypeButton, ids::kOpen, true},
                          {platform::kControlTypeButton, ids::kExit, true},
                          {platform::kControlTypeButton, 300, false},
                          {platform::kControlTypeButton, 307, false},
                          {3, ids::kRestore, false}};
  for (const Route& r : routes) {
    Bitmap surface = Bitmap::blank(85, 57, kBefore);
    DeviceContext dc(surface);
    const DrawItemRequest request{
        r.controlType, r.id, platform::kDrawEntire, 0, &dc, platform::Rect{0, 0, 85, 57}};
    platform::Message m;
    m.msg = platform::Msg::DrawItem;
    m.drawItem = &request;
    platform::Dispatch(*window, m);
    EXPECT_EQ(dc.pixel(0, 0), r.drawn ? kBlack : kBefore) << r.controlType << "/" << r.id;
    EXPECT_EQ(dc.pixel(40, 1), r.drawn ? kWhite : kBefore) << r.controlType << "/" << r.id;
  }
}

TEST_F(BitmapButtonTest, BarButtonsOnScreenShowTheRaisedLook) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (int id = ids::kOpen; id <= ids::kExit; ++id) {
    EXPECT_EQ(platform::FacePixel(*window, id, 0, 0), kBlack) << id;
    EXPECT_EQ(platform::FacePixel(*window, id, 40, 1), kWhite) << id;
    EXPECT_EQ(platform::FacePixel(*window, id, 40, 56), kGrey) << id;
  }
}

}  // namespace
}  // namespace lexigrid::test
