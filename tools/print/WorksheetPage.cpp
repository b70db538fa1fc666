// WorksheetPage.cpp: laying out and painting one worksheet page in a clean sans-serif face.
#include "tools/print/WorksheetPage.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/BoardGeometry.h"

namespace lexigrid::print {

namespace {

// The printed grid is the board's: square, with this many cells across and down.
static_assert(kGridColumns == kGridRows);
constexpr int kSide = kGridColumns;

// A cell of 12 mm (the grid then spans the page between its margins) leaves room to ring a
// word with a pencil; 7 mm is the least that still does.
constexpr double kLargestCellMm = 12.0;
constexpr double kCellStepMm = 0.5;

constexpr double kNotePt = 10.0;
constexpr double kTitleGapMm = 6.0;  // under the title
constexpr double kListGapMm = 8.0;   // between the grid and the word list
constexpr double kColumnGapMm = 5.0;
constexpr int kMostColumns = 5;
constexpr double kLineSpacing = 1.5;  // list lines, as a share of the font's height

// The sizes of one kind of page. The word list's sizes are tried largest first with every
// cell size; a list that fits none of them tries the cramped sizes under the smallest cell.
struct PageSizes {
  double smallestCellMm;
  double letterEm;  // a grid letter's size, as a share of its cell
  bool boldLetters;
  double titlePt;
  double smallestTitlePt;
  std::vector<double> listPts;
  std::vector<double> crampedListPts;
};

const PageSizes& SizesOf(PrintSize size) {
  static const PageSizes regular{7.0, 0.58, false, 20.0, 12.0, {12.0, 11.0, 10.0, 9.0},
                                 {8.0, 7.0, 6.0, 5.0}};
  // Large print keeps the cells of at least 10 mm and a list of at least 14 points before
  // anything is cramped, as readers with low vision are told to ask of printed matter.
  static const PageSizes large{10.0, 0.68, true, 28.0, 16.0, {20.0, 18.0, 16.0, 14.0},
                               {12.0, 10.0, 8.0}};
  return size == PrintSize::Large ? large : regular;
}

constexpr double kGuideMm = 0.2;
constexpr double kFrameMm = 0.45;
constexpr double kRingMm = 0.3;
constexpr double kRingCornerCells = 0.15;  // how far a ring's corners are rounded, in cells
constexpr double kBoxMm = 0.25;

QColor Ink() { return QColor(0, 0, 0); }
QColor GuideGrey() { return QColor(200, 200, 200); }
QColor FrameGrey() { return QColor(60, 60, 60); }
QColor RingGrey() { return QColor(125, 125, 125); }
QColor NoteGrey() { return QColor(90, 90, 90); }

QFont Face(double points, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

struct TitleBlock {
  QFont font;
  QString text;
  double height = 0;
};

// The title at its full size when it fits across width, else shrunk, else cut short.
TitleBlock LayOutTitle(const QString& title, double width, const PageSizes& sizes,
                       QPaintDevice* device) {
  TitleBlock block;
  for (double points = sizes.titlePt; points >= sizes.smallestTitlePt; points -= 1.0) {
    block.font = Face(points, true);
    if (QFontMetricsF(block.font, device).horizontalAdvance(title) <= width) break;
  }
  const QFontMetricsF metrics(block.font, device);
  block.text = metrics.elidedText(title, Qt::ElideRight, width);
  block.height = metrics.height();
  return block;
}

struct ListLayout {
  QFont font;
  int columns = 1;
  int rows = 0;
  double lineHeight = 0;
  double height = 0;
};

// A tick box as tall as a capital letter, and the gap after it.
double BoxSide(const QFontMetricsF& metrics) { return metrics.capHeight(); }
double BoxGap(const QFontMetricsF& metrics) { return metrics.capHeight() * 0.8; }

// The list in as many columns across width as its widest word leaves room for, filled
// down each column in turn.
ListLayout LayOutList(const std::vector<QString>& words, double points, double width,
                      double dotsPerMm, QPaintDevice* device) {
  ListLayout list;
  list.font = Face(points);
  if (words.empty()) return list;
  const QFontMetricsF metrics(list.font, device);
  double widest = 0;
  for (const QString& word : words) widest = std::max(widest, metrics.horizontalAdvance(word));
  const double item = BoxSide(metrics) + BoxGap(metrics) + widest;
  const double gap = kColumnGapMm * dotsPerMm;
  const int count = static_cast<int>(words.size());
  const int fit = std::clamp(static_cast<int>((width + gap) / (item + gap)), 1, kMostColumns);
  list.rows = (count + fit - 1) / fit;
  list.columns = (count + list.rows - 1) / list.rows;
  list.lineHeight = metrics.height() * kLineSpacing;
  list.height = list.rows * list.lineHeight;
  return list;
}

struct Plan {
  double cell = 0;       // device units
  double listWidth = 0;  // the grid's width, or the whole area's for a list that needs it
  ListLayout list;
};

// The largest cell, and with it the largest list as wide as the grid, that fit under the
// title; failing that, the smallest cell with a cramped list across the whole area.
Plan ChoosePlan(const std::vector<QString>& words, const QRectF& area, double heightLeft,
                double dotsPerMm, const PageSizes& sizes, QPaintDevice* device) {
  const double listGap = words.empty() ? 0.0 : kListGapMm * dotsPerMm;
  auto cellOf = [&](double mm) { return std::min(mm * dotsPerMm, area.width() / kSide); };
  auto fits = [&](const Plan& plan) {
    return kSide * plan.cell + listGap + plan.list.height <= heightLeft;
  };
  Plan plan;
  for (double mm = kLargestCellMm; mm >= sizes.smallestCellMm - 1e-9; mm -= kCellStepMm) {
    plan.cell = cellOf(mm);
    plan.listWidth = kSide * plan.cell;
    for (const double points : sizes.listPts) {
      plan.list = LayOutList(words, points, plan.listWidth, dotsPerMm, device);
      if (fits(plan)) return plan;
    }
  }
  plan.cell = cellOf(sizes.smallestCellMm);
  plan.listWidth = area.width();
  for (const double points : sizes.crampedListPts) {
    plan.list = LayOutList(words, points, plan.listWidth, dotsPerMm, device);
    if (fits(plan)) break;
  }
  return plan;  // at worst the list's last words find no room
}

void PaintGuides(QPainter& painter, const QRectF& grid, double cell, double dotsPerMm) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(GuideGrey(), kGuideMm * dotsPerMm));
  for (int i = 1; i < kSide; ++i) {
    const double x = grid.left() + i * cell;
    const double y = grid.top() + i * cell;
    painter.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
    painter.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
  }
  painter.setPen(QPen(FrameGrey(), kFrameMm * dotsPerMm));
  painter.drawRect(grid);
}

// The corner at point of a stroke coming from before and going on to after: where its
// rounding leaves the first line and meets the second, at most radius from the corner and
// never past the middle of either line. A line of no length gives a sharp corner.
struct Corner {
  QPointF in;
  QPointF out;
};
Corner CornerAt(const QPointF& before, const QPointF& point, const QPointF& after, double radius) {
  const QPointF back = before - point;
  const QPointF on = after - point;
  const double backLength = std::hypot(back.x(), back.y());
  const double onLength = std::hypot(on.x(), on.y());
  if (backLength <= 0 || onLength <= 0) return {point, point};
  const double r = std::min({radius, backLength / 2, onLength / 2});
  return {point + back * (r / backLength), point + on * (r / onLength)};
}

// A stroke through points with its corners rounded; closed when it ends where it began.
void AddRoundedStroke(QPainterPath& path, std::vector<QPointF> points, double radius) {
  const bool closed = points.size() > 3 && points.front() == points.back();
  if (closed) points.pop_back();
  const std::size_t n = points.size();
  if (n < 3) {
    path.moveTo(points.front());
    for (std::size_t i = 1; i < n; ++i) path.lineTo(points[i]);
    return;
  }
  auto corner = [&](std::size_t i) {
    return CornerAt(points[(i + n - 1) % n], points[i], points[(i + 1) % n], radius);
  };
  if (closed) {
    path.moveTo(corner(0).out);
  } else {
    path.moveTo(points.front());
  }
  const std::size_t last = closed ? n : n - 1;
  for (std::size_t i = 1; i < last; ++i) {
    const Corner c = corner(i);
    path.lineTo(c.in);
    path.quadTo(points[i], c.out);
  }
  if (closed) {
    const Corner c = corner(0);
    path.lineTo(c.in);
    path.quadTo(points[0], c.out);
    path.closeSubpath();
  } else {
    path.lineTo(points.back());
  }
}

void PaintRings(QPainter& painter, const QRectF& grid, double cell, double dotsPerMm,
                const std::vector<Ring>& rings) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(RingGrey(), kRingMm * dotsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Ring& ring : rings) {
    QPainterPath path;
    for (const RingStroke& stroke : ring) {
      if (stroke.empty()) continue;
      std::vector<QPointF> points;
      for (const GridPoint& p : stroke) {
        points.emplace_back(grid.left() + p.x * cell, grid.top() + p.y * cell);
      }
      AddRoundedStroke(path, std::move(points), kRingCornerCells * cell);
    }
    painter.drawPath(path);
  }
}

// Each letter centred in its cell, the middle of its capital height on the cell's middle.
void PaintLetters(QPainter& painter, const QRectF& grid, double cell, const std::string& letters,
                  const PageSizes& sizes, QPaintDevice* device) {
  const QFont font = Face(cell * sizes.letterEm * 72.0 / device->logicalDpiY(), sizes.boldLetters);
  const QFontMetricsF metrics(font, device);
  painter.setFont(font);
  painter.setPen(Ink());
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const std::size_t at = static_cast<std::size_t>(LetterIndexAt(column, row));
      if (at >= letters.size()) return;
      const QChar letter = QChar::fromLatin1(letters[at]);
      if (letter.isSpace() || !letter.isPrint()) continue;
      const QString text(letter);
      const double x = grid.left() + column * cell + (cell - metrics.horizontalAdvance(text)) / 2;
      const double baseline = grid.top() + row * cell + (cell + metrics.capHeight()) / 2;
      painter.drawText(QPointF(x, baseline), text);
    }
  }
}

// The list from topLeft down to bottom; returns how many words found no room above bottom.
int PaintList(QPainter& painter, const QPointF& topLeft, double width, double bottom,
              double dotsPerMm, const ListLayout& list, const std::vector<QString>& words,
              QPaintDevice* device) {
  if (words.empty()) return 0;
  const QFontMetricsF metrics(list.font, device);
  const double pitch = width / list.columns;
  const double box = BoxSide(metrics);
  painter.setFont(list.font);
  int leftOff = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int column = static_cast<int>(i) / list.rows;
    const int row = static_cast<int>(i) % list.rows;
    const double x = topLeft.x() + column * pitch;
    const double baseline = topLeft.y() + row * list.lineHeight + metrics.ascent();
    if (baseline + metrics.descent() > bottom) {
      ++leftOff;
      continue;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FrameGrey(), kBoxMm * dotsPerMm));
    painter.drawRect(QRectF(x, baseline - box, box, box));
    painter.setPen(Ink());
    painter.drawText(QPointF(x + box + BoxGap(metrics), baseline), words[i]);
  }
  return leftOff;
}

}  // namespace

int PaintWorksheet(QPainter& painter, const QRectF& area, double dotsPerMm,
                   const PrintPuzzle& puzzle, PageKind kind, PrintSize size) {
  const PageSizes& sizes = SizesOf(size);
  QPaintDevice* device = painter.device();
  painter.save();
  painter.setClipRect(area);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  double y = area.top();
  const TitleBlock title = LayOutTitle(Latin1(puzzle.title), area.width(), sizes, device);
  painter.setFont(title.font);
  painter.setPen(Ink());
  painter.drawText(QRectF(area.left(), y, area.width(), title.height),
                   Qt::AlignHCenter | Qt::AlignTop, title.text);
  y += title.height;
  if (kind == PageKind::Answers) {
    const QFont noteFont = Face(kNotePt, false, true);
    const double noteHeight = QFontMetricsF(noteFont, device).height();
    painter.setFont(noteFont);
    painter.setPen(NoteGrey());
    painter.drawText(QRectF(area.left(), y, area.width(), noteHeight),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Answer key"));
    y += noteHeight;
  }
  y += kTitleGapMm * dotsPerMm;

  std::vector<QString> words;
  for (const std::string& word : puzzle.words) words.push_back(Latin1(word));
  const Plan plan = ChoosePlan(words, area, area.bottom() - y, dotsPerMm, sizes, device);
  const double side = kSide * plan.cell;
  const QRectF grid(area.left() + (area.width() - side) / 2, y, side, side);
  PaintGuides(painter, grid, plan.cell, dotsPerMm);
  if (kind == PageKind::Answers) PaintRings(painter, grid, plan.cell, dotsPerMm, puzzle.rings);
  PaintLetters(painter, grid, plan.cell, puzzle.letters, sizes, device);
  const double listLeft = area.left() + (area.width() - plan.listWidth) / 2;
  const int leftOff = PaintList(painter, QPointF(listLeft, grid.bottom() + kListGapMm * dotsPerMm),
                                plan.listWidth, area.bottom(), dotsPerMm, plan.list, words, device);
  painter.restore();
  return leftOff;
}

}  // namespace lexigrid::print
