// DeviceScale.h: where logical pixels fall among a surface's device pixels.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"

namespace platform {

// A surface keeps device pixels at its device pixel ratio r; every drawing call speaks in
// logical pixels. Each logical edge v lies on device edge v * r rounded to the nearest
// (halves up), and a pen w logical pixels wide is round(w * r) device pixels wide wherever
// it runs, so at any ratio both sides of a ring are equally thick and each line starts on
// the device pixel beside the one the previous line ended on. At r = 1 every call is the
// identity.
struct DeviceScale {
  double ratio = 1.0;

  static DeviceScale Of(const QImage& image) {
    const double r = image.isNull() ? 1.0 : image.devicePixelRatio();
    return DeviceScale{r > 0 ? r : 1.0};
  }
  bool identity() const { return ratio == 1.0; }

  // The device edge of logical edge v.
  int edge(int v) const { return identity() ? v : Floor(v * ratio + 0.5); }
  // The device width of a pen (at least 1); unit() is that of a 1-pixel pen.
  int pen(int width) const { return std::max(edge(std::max(width, 1)), 1); }
  int unit() const { return pen(1); }
  // The logical pixels that cover device pixels left..right-1 by top..bottom-1.
  Rect logical(int left, int top, int right, int bottom) const {
    if (identity()) return Rect{left, top, right, bottom};
    return Rect{Floor(left / ratio), Floor(top / ratio), -Floor(-right / ratio),
                -Floor(-bottom / ratio)};
  }
  // The device pixels of a logical rectangle.
  QRect device(const QRect& r) const {
    const int left = edge(r.left());
    const int top = edge(r.top());
    return QRect(left, top, edge(r.left() + r.width()) - left, edge(r.top() + r.height()) - top);
  }
  // The logical size of a surface of device pixels.
  int logicalSize(int devicePixels) const {
    // Sizes are never negative: rounding half up is rounding to the nearest.
    return identity() ? devicePixels : Floor(devicePixels / ratio + 0.5);
  }

  // The whole number at or below x, without a call into the maths library: these are asked
  // for several times on every line drawn.
  static int Floor(double x) {
    const int truncated = static_cast<int>(x);
    return x < truncated ? truncated - 1 : truncated;
  }
};

// A Format_RGB32 surface of width x height logical pixels at ratio r, filled with fill.
inline QImage DeviceSurface(int width, int height, double ratio, QRgb fill) {
  const DeviceScale scale{ratio > 0 ? ratio : 1.0};
  QImage image(std::max(scale.edge(width), 1), std::max(scale.edge(height), 1),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(scale.ratio);
  image.fill(fill);
  return image;
}

}  // namespace platform
