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
  // the null bitmap when there is none.
  static Bitmap load(std::string_view name);
  // A width x height picture filled with one colour; the null bitmap unless both are > 0.
  static Bitmap blank(int width, int height, Colour fill);

  bool isNull() const;
  int width() const;
  int height() const;
  Colour pixel(int x, int y) const;  // 0 outside the picture

  QImage* image() const;  // the platform's own access: Format_RGB32; nullptr when null

 private:
  std::unique_ptr<QImage> image_;
};

}  // namespace platform
