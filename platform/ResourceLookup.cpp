// ResourceLookup.cpp: finding a file of the program's resources by name without regard to case.
#include "platform/internal/ResourceLookup.h"

#include <QDir>
#include <QFileInfo>

#include "platform/internal/PlatformText.h"

namespace platform {

QString FindResource(const QString& folder, std::string_view name, const QString& suffix) {
  if (name.empty()) return QString();
  const QString wanted = DecodeText(name) + suffix;
  // Names are asked for as the files are spelt nearly always: that costs one look-up, where
  // listing the folder costs a sorted list of every file in it.
  const QString exact = folder + QLatin1Char('/') + wanted;
  if (QFileInfo(exact).isFile()) return exact;
  const QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Files)) {
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return QString();
}

}  // namespace platform
