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
  int width = 1;  // in pixels; less than 1 draws as 1
  Colour colour = Rgb(0, 0, 0);
  friend bool operator==(const Pen&, const Pen&) = default;
};
struct Brush {
  Colour colour = Rgb(255, 255, 255);
  friend bool operator==(const Brush&, const Brush&) = default;
};
// Invert: every pixel the pen (and a rectangle's inside) covers is inverted, whatever the colours.
enum class RasterOp { CopyPen, Invert };

// What RasterOp::Invert makes of a colour. The game's pictures use the sixteen colours of
// the classic display palette, and inverting swaps each with its partner at the other end
// of that palette, as a 16-colour display inverts: black and white, grey and silver, red and
// teal, and so on. So a line inverted over the grey board shows light, where a plain RGB
// complement (grey 128 to 127) would be invisible. Any other colour becomes its RGB
// complement, unless that complement is one of the sixteen, in which case it stays as it is.
// Inverting twice gives back every colour.
Colour InvertedColour(Colour c);
enum class BackgroundMode { Opaque, Transparent };

inline constexpr unsigned kTextCentre = 1;  // DrawText: centred across the rectangle, at its top

// Obtained and released within one drawing step (RAII). A fresh context has the default pen
// (1 pixel, black), a white brush, RasterOp::CopyPen, BackgroundMode::Opaque and the pen at (0, 0).
//
// Pixel rules, the same for every operation:
// - A line from A to B covers the pixels of A up to, but not including, B (so LineTo leaves out
//   its end point and a zero-length line covers nothing). Lines are pixel-exact and repeatable,
//   so inverting the same line twice restores every pixel.
// - Which pixels: along the line's major axis (x when |dx| >= |dy|, else y) each position from
//   A to B holds one pixel, the one nearest the exact line; where the exact line passes midway
//   between two, the one with the smaller coordinate (upper, or left). So the line from B to A
//   covers the same pixels as the line from A to B, but for the end each leaves out.
// - A polyline is one path: each segment is drawn like LineTo, so a point between two segments
//   is drawn once and the last point is left out. With RasterOp::Invert every pixel the whole
//   path covers (its wide-pen squares included) is inverted exactly once, even where segments
//   cross or meet; the same holds within one LineTo.
// - A pen of width w > 1 covers, for each pixel p of the 1-pixel line, the w x w square from
//   p - (w / 2) to p - (w / 2) + w - 1 on both axes.
// - Rectangle(l, t, r, b) outlines the pixels l..r-1 by t..b-1 with the pen and fills the
//   inside with the brush (swapped corners are put in order; no width or height draws
//   nothing). With RasterOp::Invert the outline and the inside are inverted, each pixel once.
// - DrawText and BlockCopy ignore the raster operation.
// - Everything is clipped to the context's surface.
// Coordinates are client pixels, within the 16-bit range the window's messages deliver.
class DeviceContext {
 public:
  // A context onto image (kept as Format_RGB32; another format is converted once, here).
  // presented (may be empty) is called after every drawing operation that drew pixels, with
  // the bounding rectangle of what it drew (inside the surface); an operation that drew
  // nothing (a zero-length line, everything clipped) calls nothing. So a context held for a
  // whole drag shows each move at once. image must outlive the context; no painter of the
  // context stays open on it between operations.
  DeviceContext(QImage& image, std::function<void(const Rect&)> presented);
  // The same, with `drawing` (may be empty) called before every operation that reads or
  // writes pixels, with the device pixels the operation overwrites whole (nullptr when it
  // overwrites no whole area or only reads): a window's picture leaves the erasing a paint
  // asks for until something could see it, and to nothing when the paint covers it.
  DeviceContext(QImage& image, std::function<void(const Rect&)> presented,
                std::function<void(const Rect* overwritten)> drawing);
  // A memory context drawing into bitmap (the source of a block copy, or a picture to draw
  // into); over a null bitmap it has no pixels. bitmap must outlive the context.
  explicit DeviceContext(Bitmap& bitmap);
  ~DeviceContext();
  DeviceContext(DeviceContext&&) noexcept;  // the moved-from context may only be destroyed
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
  // One line of text (UTF-8, or Latin-1 when it is not valid UTF-8) in the system font,
  // black, not anti-aliased, at the top of r and clipped to r; with kTextCentre centred
  // across it (left edge r.left + (r.width() - text width) / 2), else at r.left. Transparent
  // mode leaves the background between strokes; Opaque first fills the text's box (its
  // advance width by the font's line height) with white.
  void drawText(std::string_view text, const Rect& r, unsigned format);
  // A plain copy of a width x height block of source from (sx, sy) to (x, y). Only pixels
  // whose source lies on the source's surface are copied: where the block reaches past it,
  // the destination keeps what it had. source may be this context (overlaps read the old
  // pixels).
  void blockCopy(int x, int y, int width, int height, const DeviceContext& source, int sx, int sy);

  Colour pixel(int x, int y) const;  // reads the surface back; 0 outside it
  int width() const;
  int height() const;
  // Device pixels to each pixel of the surface (1 on a plain screen and for a plain bitmap),
  // for pictures drawn for it.
  double deviceRatio() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
