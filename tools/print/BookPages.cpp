// BookPages.cpp: the pages of a print job in their order, and which lists found no room.
#include "tools/print/BookPages.h"

#include <QMarginsF>
#include <QPageSize>
#include <QRectF>

#include <algorithm>

#include "tools/print/WorksheetPage.h"

namespace lexigrid::print {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Home printers cannot reach the paper's edge; 15 mm all round clears every common one.
constexpr double kMarginMm = 15.0;

}  // namespace

QPageLayout PageLayoutFor(Paper paper) {
  const QPageSize size(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
  return QPageLayout(size, QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
}

void PaintBookPages(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job,
                    PrintReport& report) {
  const double dotsPerMm = device.logicalDpiX() / kMillimetresPerInch;
  const QRectF area(0, 0, device.width(), device.height());
  const PrintSize size = job.largePrint ? PrintSize::Large : PrintSize::Regular;
  bool first = true;
  auto page = [&](const PrintPuzzle& puzzle, PageKind kind) {
    if (!first) device.newPage();
    first = false;
    return PaintWorksheet(painter, area, dotsPerMm, puzzle, kind, size);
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
}

}  // namespace lexigrid::print
