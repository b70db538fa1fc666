// IconResource.cpp: icons of the program's resources, found by name without regard to case.
#include "platform/internal/IconResource.h"

#include <QString>

#include <string>

#include "platform/internal/ResourceLookup.h"

namespace platform {

QPixmap LoadIcon(std::string_view name) {
  const QString path = FindResource(QStringLiteral(":/icons"), name, QStringLiteral(".bmp"));
  return path.isEmpty() ? QPixmap() : QPixmap(path, "BMP");
}

QIcon LoadWindowIcon(std::string_view name) {
  QIcon icon;
  const QPixmap base = LoadIcon(name);
  if (base.isNull()) return icon;
  icon.addPixmap(base);
  for (const char* size : {"-48", "-256"}) {
    const QString path =
        FindResource(QStringLiteral(":/icons"), std::string(name) + size, QStringLiteral(".png"));
    if (!path.isEmpty()) icon.addFile(path);
  }
  return icon;
}

}  // namespace platform
