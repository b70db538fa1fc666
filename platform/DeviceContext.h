// DeviceContext.h: drawing onto a window's client area, a control's face or a bitmap.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/Geometry.h"

class QImage;

namespace platform {

class Bitmap;

// Solid pens and brushes are plain values: "creating" one is making the value, selecting
// one returns the previous so that it can be selected back.
struct Pen {
  int width = 1;
  Colour colour = Rgb(0, 0, 0);
  friend bool operator==(const Pen&, const Pen&) = default;
};
struct Brush {
  Colour colour = Rgb(255, 255, 255);
  friend bool operator==(const Brush&, const Brush&) = default;
};
enum class RasterOp { CopyPen, Invert };  // Invert: every pixel the pen covers is inverted
enum class BackgroundMode { Opaque, Transparent };

inline constexpr unsigned kTextCentre = 1;  // DrawText: centred across the rectangle, at its top

// Obtained and released within one drawing step (RAII). A fresh context has the default pen
// (1 pixel, black), a white brush, RasterOp::CopyPen, BackgroundMode::Opaque and the pen at (0, 0).
//
// Pixel rules, the same for every operation:
// - A line from A to B covers the pixels of A up to, but not including, B (so LineTo leaves out
//   its end point and a zero-length line covers nothing). Lines are pixel-exact and repeatable,
//   so inverting the same line twice restores every pixel.
// - A pen of width w > 1 covers, for each pixel p of the 1-pixel line, the w x w square from
//   p - (w / 2) to p - (w / 2) + w - 1 on both axes.
// - Rectangle(l, t, r, b) outlines the pixels l..r-1 by t..b-1 with the pen and fills the
//   inside with the brush.
// - Everything is clipped to the context's surface.
class DeviceContext {
 public:
  // A context onto image; presented (called with the changed area) when released.
  DeviceContext(QImage& image, std::function<void(const Rect&)> presented);
  // A memory context holding bitmap (the source of a block copy, or a picture to draw into).
  explicit DeviceContext(Bitmap& bitmap);
  ~DeviceContext();
  DeviceContext(DeviceContext&&) noexcept;
  DeviceContext& operator=(DeviceContext&&) = delete;
  DeviceContext(const DeviceContext&) = delete;

  Pen selectPen(const Pen& pen);
  Brush selectBrush(const Brush& brush);
  RasterOp setRasterOp(RasterOp op);
  BackgroundMode setBackgroundMode(BackgroundMode mode);

  void rectangle(int left, int top, int right, int bottom);
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  void polyline(std::span<const Point> points);
  // One line of text in the system font, black, at the top of r and clipped to r; with
  // kTextCentre centred across it. Transparent mode leaves the background between strokes.
  void drawText(std::string_view text, const Rect& r, unsigned format);
  // A plain copy of a width x height block of source from (sx, sy) to (x, y).
  void blockCopy(int x, int y, int width, int height, const DeviceContext& source, int sx, int sy);

  Colour pixel(int x, int y) const;  // reads the surface back; 0 outside it
  int width() const;
  int height() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
