// Bitmap.cpp: pictures from the program's resources, and blank pictures to draw into.
#include "platform/Bitmap.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <utility>

#include "platform/internal/DeviceScale.h"
#include "platform/internal/PixelColour.h"
#include "platform/internal/RatioPicture.h"

namespace platform {

// Pictures are held as a QImage but measured in logical pixels: DeviceScale, read back from the
// image's own device pixel ratio, converts between the two. The factories load and blank return an
// empty pointer instead of keeping a null QImage, so the pointer alone tells whether there is a
// picture. The special members are defaulted here because the header only forward declares QImage.
Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;

Bitmap Bitmap::load(std::string_view name, double ratio) {
  QImage image = LoadRatioPicture(QStringLiteral(":/bitmaps"), name, ratio);
  if (image.isNull()) return Bitmap();
  Bitmap bitmap;
  bitmap.image_ = std::make_unique<QImage>(std::move(image));
  return bitmap;
}

// A ratio of 0 or less counts as 1. At ratio 2 a 10 x 5 picture holds 20 x 10 device pixels, and
// width() still gives 10.
Bitmap Bitmap::blank(int width, int height, Colour fill, double ratio) {
  Bitmap bitmap;
  if (width <= 0 || height <= 0) return bitmap;
  const DeviceScale scale{ratio > 0 ? ratio : 1.0};
  bitmap.image_ =
      std::make_unique<QImage>(scale.edge(width), scale.edge(height), QImage::Format_RGB32);
  if (bitmap.image_->isNull()) {  // too large to allocate
    bitmap.image_.reset();
    return bitmap;
  }
  bitmap.image_->setDevicePixelRatio(scale.ratio);
  bitmap.image_->fill(ToPixel(fill));
  return bitmap;
}

bool Bitmap::isNull() const { return !image_; }
int Bitmap::width() const {
  return image_ ? DeviceScale::Of(*image_).logicalSize(image_->width()) : 0;
}
int Bitmap::height() const {
  return image_ ? DeviceScale::Of(*image_).logicalSize(image_->height()) : 0;
}
double Bitmap::deviceRatio() const { return image_ ? DeviceScale::Of(*image_).ratio : 1.0; }

Colour Bitmap::pixel(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  const DeviceScale scale = DeviceScale::Of(*image_);
  // The clamp keeps the read inside the image should a scaled edge round past the last column.
  const int dx = std::min(scale.edge(x), image_->width() - 1);
  const int dy = std::min(scale.edge(y), image_->height() - 1);
  return FromPixel(reinterpret_cast<const QRgb*>(image_->constScanLine(dy))[dx]);
}

QImage* Bitmap::image() const { return image_.get(); }

}  // namespace platform
