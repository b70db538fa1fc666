// ResourceLookup.cpp: finding a file of the program's resources by name without regard to case.
#include "platform/internal/ResourceLookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "platform/internal/PlatformText.h"

namespace platform {

QString FindResource(const QString& folder, std::string_view name, const QString& suffix) {
  if (name.empty()) return QString();
  // The resources are named in capitals, their drawings for finer screens marked "@2x":
  // the name as asked and the name in those capitals cost a look-up each, where walking the
  // folder costs a look at every file in it.
  const QString asked = DecodeText(name);
  // A name is a file of the folder, never a path that the look-up would follow out of it.
  if (asked.contains(QLatin1Char('/')) || asked.contains(QLatin1Char('\\'))) return QString();
  const qsizetype mark = asked.indexOf(QLatin1Char('@'));
  const QString capitals =
      mark < 0 ? asked.toUpper() : asked.left(mark).toUpper() + asked.mid(mark);
  for (const QString& spelt : {asked, capitals}) {
    const QString path = folder + QLatin1Char('/') + spelt + suffix;
    if (QFileInfo(path).isFile()) return path;
  }
  // Otherwise the folder is walked in its own order, unsorted, up to the first match: names
  // that differ only in case never occur among the resources.
  for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
    const QString path = it.next();
    if (it.fileName().compare(asked + suffix, Qt::CaseInsensitive) == 0) return path;
  }
  return QString();
}

}  // namespace platform
