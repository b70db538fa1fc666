// IconResource.cpp: icons of the program's resources, found by name without regard to case.
#include "platform/internal/IconResource.h"

#include <QString>

#include "platform/internal/ResourceLookup.h"

namespace platform {

QPixmap LoadIcon(std::string_view name) {
  const QString path = FindResource(QStringLiteral(":/icons"), name, QStringLiteral(".bmp"));
  return path.isEmpty() ? QPixmap() : QPixmap(path, "BMP");
}

}  // namespace platform
