// PdfBook.cpp: the printed document through Qt's PDF writer, replacing the output whole.
#include "tools/print/PdfBook.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include <algorithm>

#include "tools/print/WorksheetPage.h"

namespace lexigrid::print {

namespace {

constexpr int kDotsPerInch = 600;
constexpr double kMillimetresPerInch = 25.4;
// Home printers cannot reach the paper's edge; 15 mm all round clears every common one.
constexpr double kMarginMm = 15.0;

QPageLayout LayoutFor(Paper paper) {
  const QPageSize size(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
  return QPageLayout(size, QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
}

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
  writer.setPageLayout(LayoutFor(job.paper));

  QPainter painter;
  if (!painter.begin(&writer)) {
    file.cancelWriting();
    report.error = "cannot start a PDF in " + job.outputPath;
    return false;
  }
  const double dotsPerMm = kDotsPerInch / kMillimetresPerInch;
  const QRectF area(0, 0, writer.width(), writer.height());
  bool first = true;
  auto page = [&](const PrintPuzzle& puzzle, PageKind kind) {
    if (!first) writer.newPage();
    first = false;
    return PaintWorksheet(painter, area, dotsPerMm, puzzle, kind);
  };
  for (std::size_t i = 0; i < job.puzzles.size(); ++i) {
    if (const int cut = page(job.puzzles[i], PageKind::Puzzle); cut > 0) {
      report.cutLists.push_back({i, cut});
    }
  }
  // An answer page lays its list out as the puzzle page does, under a slightly taller title.
  for (std::size_t i = 0; job.answers && i < job.puzzles.size(); ++i) {
    const int cut = page(job.puzzles[i], PageKind::Answers);
    if (cut == 0) continue;
    const auto same = std::find_if(report.cutLists.begin(), report.cutLists.end(),
                                   [&](const CutList& c) { return c.puzzle == i; });
    if (same == report.cutLists.end()) {
      report.cutLists.push_back({i, cut});
    } else {
      same->wordsLeftOff = std::max(same->wordsLeftOff, cut);
    }
  }
  std::sort(report.cutLists.begin(), report.cutLists.end(),
            [](const CutList& a, const CutList& b) { return a.puzzle < b.puzzle; });
  painter.end();
  if (!file.commit()) {
    report.error = "cannot write " + job.outputPath + ": " + file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace lexigrid::print
