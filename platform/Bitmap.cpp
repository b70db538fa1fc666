// Bitmap.cpp: pictures from the program's resources, and blank pictures to draw into.
#include "platform/Bitmap.h"

#include <QImage>
#include <QString>

#include "platform/internal/PixelColour.h"
#include "platform/internal/ResourceLookup.h"

namespace platform {

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;

Bitmap Bitmap::load(std::string_view name) {
  const QString path = FindResource(QStringLiteral(":/bitmaps"), name, QStringLiteral(".bmp"));
  if (path.isEmpty()) return Bitmap();
  const QImage image(path, "BMP");
  if (image.isNull()) return Bitmap();
  Bitmap bitmap;
  bitmap.image_ = std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32));
  return bitmap;
}

Bitmap Bitmap::blank(int width, int height, Colour fill) {
  Bitmap bitmap;
  if (width <= 0 || height <= 0) return bitmap;
  bitmap.image_ = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
  if (bitmap.image_->isNull()) {  // too large to allocate
    bitmap.image_.reset();
    return bitmap;
  }
  bitmap.image_->fill(ToPixel(fill));
  return bitmap;
}

bool Bitmap::isNull() const { return !image_; }
int Bitmap::width() const { return image_ ? image_->width() : 0; }
int Bitmap::height() const { return image_ ? image_->height() : 0; }

Colour Bitmap::pixel(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return 0;
  return FromPixel(reinterpret_cast<const QRgb*>(image_->constScanLine(y))[x]);
}

QImage* Bitmap::image() const { return image_.get(); }

}  // namespace platform
