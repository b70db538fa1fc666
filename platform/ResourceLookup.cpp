// ResourceLookup.cpp: finding a file of the program's resources by name without regard to case.
#include "platform/internal/ResourceLookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include "platform/internal/PlatformText.h"

namespace platform {

namespace {

bool InResources(const QString& path) { return path.startsWith(QLatin1Char(':')); }

// Whether path names a file (not a folder); a resource is looked up in the resource table
// alone, without the file system's layers over it.
bool IsFile(const QString& path) {
  if (!InResources(path)) return QFileInfo(path).isFile();
  const QResource resource(path);
  return resource.isValid() && resource.data() != nullptr;  // a folder holds no bytes
}

}  // namespace

QString FindResource(const QString& folder, std::string_view name, const QString& suffix) {
  if (name.empty()) return QString();
  // The resources are named in capitals, their drawings for finer screens marked "@2x":
  // the name in those capitals and the name as asked cost a look-up each, where walking the
  // folder costs a look at every file in it. The capitals come first, since the game's own
  // names are spelt in mixed case.
  const QString asked = DecodeText(name);
  // A name is a file of the folder, never a path that the look-up would follow out of it.
  if (asked.contains(QLatin1Char('/')) || asked.contains(QLatin1Char('\\'))) return QString();
  const qsizetype mark = asked.indexOf(QLatin1Char('@'));
  const QString capitals =
      mark < 0 ? asked.toUpper() : asked.left(mark).toUpper() + asked.mid(mark);
  for (const QString& spelt : {capitals, asked}) {
    const QString path = folder + QLatin1Char('/') + spelt + suffix;
    if (IsFile(path)) return path;
    if (capitals == asked) break;
  }
  // Otherwise the folder is walked in its own order, unsorted, up to the first match: names
  // that differ only in case never occur among the resources.
  for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
    const QString path = it.next();
    if (it.fileName().compare(asked + suffix, Qt::CaseInsensitive) == 0) return path;
  }
  return QString();
}

QByteArray ResourceBytes(const QString& path) {
  if (InResources(path)) {
    const QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr) return QByteArray();
    if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

}  // namespace platform
