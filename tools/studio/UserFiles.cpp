// UserFiles.cpp: the folder and names offered for a teacher's own files.
#include "tools/studio/UserFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lexigrid::studio {

// Prefers the Documents folder only when it exists as a folder, and composes a PDF path without
// creating anything on disk.
QString UserFilesFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString PdfPathFor(const QString& folder, const std::string& title) {
  QString name = QString::fromLatin1(title.c_str()).trimmed();
  // Done before filePath() joins the name, or a slash would name a subfolder: "Cats/Dogs" becomes
  // "Cats-Dogs.pdf".
  name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
  if (name.isEmpty()) name = QStringLiteral("puzzle");
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

}  // namespace lexigrid::studio
