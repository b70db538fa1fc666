// IconResource.cpp: icons of the program's resources, found by name without regard to case.
#include "platform/internal/IconResource.h"

#include <QImage>
#include <QString>

#include <string>
#include <utility>

#include "platform/internal/PictureFile.h"
#include "platform/internal/RatioPicture.h"
#include "platform/internal/ResourceLookup.h"

namespace platform {

QPixmap LoadIcon(std::string_view name, double ratio) {
  return QPixmap::fromImage(LoadRatioPicture(QStringLiteral(":/icons"), name, ratio));
}

QIcon LoadWindowIcon(std::string_view name) {
  QIcon icon;
  const QPixmap base = LoadIcon(name);
  if (base.isNull()) return icon;
  icon.addPixmap(base);
  for (const double ratio : {2.0, 3.0}) {
    QImage drawn = LoadRatioPicture(QStringLiteral(":/icons"), name, ratio);
    if (drawn.devicePixelRatio() == ratio) {
      drawn.setDevicePixelRatio(1.0);  // one more size of the icon
      icon.addPixmap(QPixmap::fromImage(drawn));
    }
  }
  for (const char* size : {"-48", "-256"}) {
    const QString path =
        FindResource(QStringLiteral(":/icons"), std::string(name) + size, QStringLiteral(".png"));
    if (path.isEmpty()) continue;
    // Kept as read: the desktop is handed a window's icon unpremultiplied, so converting the
    // drawing for the screen would cost two copies of it, undone again before it is sent.
    QImage drawing = ReadPalettePng(ResourceBytes(path));
    if (!drawing.isNull())
      icon.addPixmap(QPixmap::fromImage(std::move(drawing), Qt::NoFormatConversion));
  }
  return icon;
}

}  // namespace platform
