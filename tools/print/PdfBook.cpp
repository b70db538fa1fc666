// PdfBook.cpp: the printed document through Qt's PDF writer, replacing the output whole.
#include "tools/print/PdfBook.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include "tools/print/BookPages.h"

namespace lexigrid::print {

namespace {

// Turns a print job into a PDF by pointing a QPdfWriter at a QSaveFile and letting PaintBookPages
// draw on it, with the outcome decided by the final commit.
constexpr int kDotsPerInch = 600;
QString DocumentTitle(const PrintJob& job) {
  if (job.puzzles.size() == 1) {
    const std::string& title = job.puzzles.front().title;
    return QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
  }
  return QStringLiteral("Lexigrid puzzles");
}

}  // namespace

bool WritePdfBook(const PrintJob& job, PrintReport& report) {
  QSaveFile file(QFile::decodeName(job.outputPath.c_str()));
  if (!file.open(QIODevice::WriteOnly)) {
    report.error = "cannot write " + job.outputPath + ": " + file.errorString().toStdString();
    return false;
  }
  QPdfWriter writer(&file);
  writer.setResolution(kDotsPerInch);
  writer.setCreator(QStringLiteral("lexigrid-maker"));
  writer.setTitle(DocumentTitle(job));
  // Set before the painter begins, since beginning opens the first page with this layout;
  // PaintBookPages asks for a new page only from the second on.
  writer.setPageLayout(PageLayoutFor(job.paper));

  QPainter painter;
  if (!painter.begin(&writer)) {
    file.cancelWriting();
    report.error = "cannot start a PDF in " + job.outputPath;
    return false;
  }
  PaintBookPages(painter, writer, job, report);
  // Ending the painter writes out the rest of the PDF, so it has to come before the commit.
  painter.end();
  if (!file.commit()) {
    report.error = "cannot write " + job.outputPath + ": " + file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace lexigrid::print
