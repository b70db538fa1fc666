// BitmapButton.cpp: the bar button's face and its raised and pressed looks.
#include "ui/BitmapButton.h"

#include <array>
#include <utility>

#include "platform/DeviceContext.h"

namespace lexigrid {

namespace {

using platform::DeviceContext;
using platform::Pen;
using platform::Point;
using platform::Rgb;

constexpr platform::Colour kBlack = Rgb(0, 0, 0);
constexpr platform::Colour kWhite = Rgb(255, 255, 255);
constexpr platform::Colour kShadow = Rgb(128, 128, 128);
constexpr int kPressOffset = 2;
constexpr int kFocusInset = 4;  // the focus rectangle lies just inside the bevel

// The picture copied onto a face of the button's size, so that whatever the picture does
// not cover (or all of it, with no picture) shows the face colour.
platform::Bitmap MakeFace(platform::Bitmap picture, int width, int height) {
  platform::Bitmap face =
      platform::Bitmap::blank(width, height, kButtonFace, picture.deviceRatio());
  if (!picture.isNull()) {
    DeviceContext faceDc(face);
    DeviceContext pictureDc(picture);
    faceDc.blockCopy(0, 0, picture.width(), picture.height(), pictureDc, 0, 0);
  }
  return face;
}

// Every other pixel of the rectangle's border inverted, as a focus rectangle is drawn: it
// shows on any picture. left..right-1 by top..bottom-1.
void DrawFocusRectangle(DeviceContext& dc, int left, int top, int right, int bottom) {
  const platform::RasterOp before = dc.setRasterOp(platform::RasterOp::Invert);
  const auto dot = [&dc](int x, int y) {
    if ((x + y) % 2 != 0) return;
    dc.moveTo(x, y);
    dc.lineTo(x + 1, y);
  };
  for (int x = left; x < right; ++x) {
    dot(x, top);
    dot(x, bottom - 1);
  }
  for (int y = top + 1; y < bottom - 1; ++y) {
    dot(left, y);
    dot(right - 1, y);
  }
  dc.setRasterOp(before);
}

}  // namespace

// The face is made at the first drawing, with the picture loaded for the face's ratio.
BitmapButton::BitmapButton(platform::Window& parent, int id, std::string_view title, int x, int y,
                           int width, int height, bool isDefault, std::string_view bitmapName)
    : parent_(parent),
      id_(id),
      title_(title),
      x_(x),
      y_(y),
      width_(width),
      height_(height),
      isDefault_(isDefault),
      bitmapName_(bitmapName) {
  if (bitmapName_.empty()) bitmap = MakeFace(platform::Bitmap(), width, height);
}

BitmapButton::BitmapButton(platform::Window& parent, int id, std::string_view title, int x, int y,
                           int width, int height, bool isDefault, platform::Bitmap picture)
    : BitmapButton(parent, id, title, x, y, width, height, isDefault, std::string_view()) {
  bitmap = MakeFace(std::move(picture), width, height);
}

void BitmapButton::Create() {
  parent_.createOwnerDrawButton(id_, title_, x_, y_, width_, height_, isDefault_);
}

void BitmapButton::DrawItem(const platform::DrawItemRequest& request) {
  // Until the player moves the focus with the keyboard, a focus change alone draws nothing
  // and no face shows a focus rectangle.
  const bool focusCues = (request.state & platform::kStateFocusCues) != 0;
  if (request.dc == nullptr) return;
  if (request.action == platform::kDrawFocus && !focusCues) return;
  const bool asksHeld =
      (request.action & platform::kDrawSelect) != 0 || request.action == platform::kDrawFocus;
  pressed = (asksHeld && (request.state & platform::kStateSelected) != 0) ? 1 : 0;
  DeviceContext& dc = *request.dc;
  if (!bitmapName_.empty() && loadedRatio_ != dc.deviceRatio()) {
    loadedRatio_ = dc.deviceRatio();
    bitmap = MakeFace(platform::Bitmap::load(bitmapName_, loadedRatio_), width_, height_);
  }
  const int left = request.item.left;
  const int top = request.item.top;
  const int w = request.item.right - left;
  const int h = request.item.bottom - top;

  {
    DeviceContext memory(bitmap);
    const int shift = pressed ? kPressOffset : 0;
    dc.blockCopy(left + shift, top + shift, w, h, memory, 0, 0);
  }

  // The polylines are in the button's own coordinates: its item rectangle starts at (0, 0).
  const Pen beforeFrame = dc.selectPen(Pen{2, kBlack});
  const std::array<Point, 3> topLeftFrame{{{w, 0}, {0, 0}, {0, h}}};
  const std::array<Point, 3> bottomRightFrame{{{0, h}, {w, h}, {w, 0}}};
  dc.polyline(topLeftFrame);
  dc.polyline(bottomRightFrame);
  dc.selectPen(beforeFrame);

  const Pen light = pressed ? Pen{2, kShadow} : Pen{2, kWhite};
  const Pen shadow = pressed ? Pen{1, kShadow} : Pen{2, kShadow};
  const Pen beforeBevel = dc.selectPen(light);
  const std::array<Point, 3> topLeftBevel{{{w - 2, 2}, {2, 2}, {2, h - 2}}};
  dc.polyline(topLeftBevel);
  dc.selectPen(shadow);
  const std::array<Point, 3> bottomRightBevel{{{1, h - 1}, {w - 1, h - 1}, {w - 1, 1}}};
  dc.polyline(bottomRightBevel);
  dc.selectPen(beforeBevel);

  if (focusCues && (request.state & platform::kStateFocus) != 0) {
    DrawFocusRectangle(dc, kFocusInset, kFocusInset, w - kFocusInset, h - kFocusInset);
  }
}

}  // namespace lexigrid
