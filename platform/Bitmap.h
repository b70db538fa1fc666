// Bitmap.h: a picture loaded from the program's resources, or made blank for drawing into.
#pragma once

#include <memory>
#include <string_view>

#include "platform/Geometry.h"

class QImage;

namespace platform {

class Bitmap {
 public:
  Bitmap();  // the null bitmap
  ~Bitmap();
  Bitmap(Bitmap&&) noexcept;
  Bitmap& operator=(Bitmap&&) noexcept;

  // A bitmap resource (":/bitmaps/<name>.bmp"), the name matched without regard to case;
  // the null bitmap when there is none. For a surface of device pixel ratio above 1 it is the
  // picture drawn for that ratio, as many pixels wide and high as the 1x picture but with
  // the surface's device pixels (see deviceRatio()).
  static Bitmap load(std::string_view name, double ratio = 1.0);
  // A width x height picture filled with one colour, with `ratio` device pixels to each; the
  // null bitmap unless both are > 0.
  static Bitmap blank(int width, int height, Colour fill, double ratio = 1.0);

  bool isNull() const;
  int width() const;  // in pixels, whatever the device pixels
  int height() const;
  double deviceRatio() const;        // device pixels to each pixel: 1 for a plain picture
  Colour pixel(int x, int y) const;  // 0 outside the picture

  QImage* image() const;  // the platform's own access: Format_RGB32; nullptr when null

 private:
  std::unique_ptr<QImage> image_;
};

}  // namespace platform
