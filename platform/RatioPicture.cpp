// RatioPicture.cpp: the drawing of a picture resource made for a screen's device pixel ratio.
#include "platform/internal/RatioPicture.h"

#include <string>

#include "platform/internal/DeviceScale.h"
#include "platform/internal/PictureFile.h"
#include "platform/internal/ResourceLookup.h"

namespace platform {

namespace {

// Loads a bitmap from a resource folder in the drawing that suits a screen's pixel ratio. Above 1
// the finer drawing is tried first, fitted to the ratio and tagged with it; failing that, or at 1
// and below, the plain bitmap is returned as read, null when it is missing.
QImage Read(const QString& folder, std::string_view name) {
  const QString path = FindResource(folder, name, QStringLiteral(".bmp"));
  if (path.isEmpty()) return QImage();
  return ReadBmp(ResourceBytes(path));
}

}  // namespace

QImage LoadRatioPicture(const QString& folder, std::string_view name, double ratio) {
  if (ratio > 1.0) {
    const int drawn = ratio > 2.0 ? 3 : 2;
    QImage image = Read(folder, std::string(name) + (drawn == 2 ? "@2x" : "@3x"));
    if (!image.isNull()) {
      const DeviceScale scale{ratio};
      // Dividing by drawn recovers the plain size: 64 pixels of an "@2x" drawing count as 32
      // before scaling.
      const int width = scale.edge(image.width() / drawn);
      const int height = scale.edge(image.height() / drawn);
      if (width != image.width() || height != image.height()) {
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
      }
      image.setDevicePixelRatio(ratio);
      return image;
    }
  }
  return Read(folder, name);
}

}  // namespace platform
