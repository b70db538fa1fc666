// IconResource.cpp: icons of the program's resources, found by name without regard to case.
#include "platform/internal/IconResource.h"

#include <QDir>
#include <QString>

#include "platform/internal/PlatformText.h"

namespace platform {

QPixmap LoadIcon(std::string_view name) {
  if (name.empty()) return QPixmap();
  const QString wanted =
      DecodeText(name) + QStringLiteral(".bmp");
  const QDir dir(QStringLiteral(":/icons"));
  for (const QString& entry : dir.entryList(QDir::Files)) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return QPixmap(dir.filePath(entry), "BMP");
  }
  return QPixmap();
}

}  // namespace platform
