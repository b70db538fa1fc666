// Bitmap.cpp: pictures from the program's resources, and blank pictures to draw into.
#include "platform/Bitmap.h"

#include <QDir>
#include <QImage>
#include <QString>

#include "platform/internal/PixelColour.h"

namespace platform {

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(Bitmap&&) noexcept = default;
Bitmap& Bitmap::operator=(Bitmap&&) noexcept = default;

Bitmap Bitmap::load(std::string_view name) {
  const QString wanted =
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + QStringLiteral(".bmp");
  // Resource names are matched without regard to case, as the resource table's capitals
  // and the game's mixed-case names must meet.
  const QDir dir(QStringLiteral(":/bitmaps"));
  for (const QString& entry : dir.entryList(QDir::Files)) {
    if (entry.compare(wanted, Qt::CaseInsensitive) != 0) continue;
    QImage image(dir.filePath(entry), "BMP");
    if (image.isNull()) return Bitmap();
    Bitmap bitmap;
    bitmap.image_ = std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32));
    return bitmap;
  }
  return Bitmap();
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
