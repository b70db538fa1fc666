// PreviewGrid.cpp: letters in a table model, square cells, and the answer rings painted on top.
#include "tools/studio/PreviewGrid.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

#include "model/BoardGeometry.h"

namespace lexigrid::studio {

namespace {

constexpr int kSide = kGridColumns;
constexpr int kSmallestCell = 18;  // pixels at scale 1: still readable, still pointable
constexpr int kHintCell = 28;

}  // namespace

PreviewGrid::PreviewGrid(QWidget* parent) : QTableView(parent), model_(kSide, kSide) {
  setModel(&model_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);  // the cursor cell shows by its focus frame
  setTabKeyNavigation(false);
  setWordWrap(false);
  setAccessibleName(QStringLiteral("Preview"));
  setAccessibleDescription(QStringLiteral("The puzzle's grid of letters, 15 rows of 15"));
  clearPuzzle();
}

void PreviewGrid::showPuzzle(const print::PrintPuzzle& puzzle) {
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const std::size_t at = static_cast<std::size_t>(LetterIndexAt(column, row));
      const char letter = at < puzzle.letters.size() ? puzzle.letters[at] : ' ';
      auto* item = new QStandardItem(QString(QChar::fromLatin1(letter)));
      item->setTextAlignment(Qt::AlignCenter);
      item->setEditable(false);
      model_.setItem(row, column, item);
    }
  }
  rings_ = puzzle.rings;
  // A screen reader entering the grid starts at the top-left letter, as the arrow keys do.
  if (!currentIndex().isValid()) setCurrentIndex(model_.index(0, 0));
  viewport()->update();
}

void PreviewGrid::clearPuzzle() {
  print::PrintPuzzle blank;
  showPuzzle(blank);
}

void PreviewGrid::markCells(const std::vector<int>& cells) {
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      model_.item(row, column)->setData(QVariant(), Qt::BackgroundRole);
      model_.item(row, column)->setData(QVariant(), Qt::ToolTipRole);
    }
  }
  for (const int cell : cells) {
    if (cell < 0 || cell >= kSide * kSide) continue;
    QStandardItem* item = model_.item(cell / kSide, cell % kSide);
    item->setBackground(QColor(255, 200, 160));
    item->setToolTip(QStringLiteral("Part of a blocked word"));
  }
}

void PreviewGrid::setAnswersShown(bool shown) {
  answersShown_ = shown;
  viewport()->update();
}

std::string PreviewGrid::letters() const {
  std::string text;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const QString cell = model_.item(row, column)->text();
      text += cell.isEmpty() ? ' ' : cell.at(0).toLatin1();
    }
  }
  return text;
}

QSize PreviewGrid::sizeHint() const {
  const int side = kSide * kHintCell + 2 * frameWidth();
  return {side, side};
}

QSize PreviewGrid::minimumSizeHint() const {
  const int side = kSide * kSmallestCell + 2 * frameWidth();
  return {side, side};
}

bool PreviewGrid::event(QEvent* event) {
  const bool handled = QTableView::event(event);
  if (event->type() == QEvent::Resize) fitCells();
  return handled;
}

// Square cells as large as the widget allows, centred in it, the letters a little over half
// a cell. The cell follows the widget's own size, so the margins never feed back into it.
void PreviewGrid::fitCells() {
  const QRect room = contentsRect();
  const int cell = std::max(1, std::min(room.width(), room.height()) / kSide);
  const int spareX = std::max(0, room.width() - kSide * cell);
  const int spareY = std::max(0, room.height() - kSide * cell);
  margins_ = QMargins(spareX / 2, spareY / 2, spareX - spareX / 2, spareY - spareY / 2);
  if (viewportMargins() != margins_) setViewportMargins(margins_);
  for (int i = 0; i < kSide; ++i) {
    setColumnWidth(i, cell);
    setRowHeight(i, cell);
  }
  QFont letters = font();
  letters.setPixelSize(std::max(8, cell * 11 / 20));
  letters.setBold(true);
  setFont(letters);
}

void PreviewGrid::updateGeometries() {
  QTableView::updateGeometries();
  if (viewportMargins() != margins_) setViewportMargins(margins_);
}

void PreviewGrid::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!answersShown_) return;
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);
  const double cell = columnWidth(0);
  QPen pen(palette().color(QPalette::Highlight), std::max(1.5, cell / 12));
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const print::Ring& ring : rings_) {
    QPainterPath path;
    for (const print::RingStroke& stroke : ring) {
      if (stroke.empty()) continue;
      path.moveTo(stroke.front().x * cell, stroke.front().y * cell);
      for (std::size_t i = 1; i < stroke.size(); ++i) path.lineTo(stroke[i].x * cell, stroke[i].y * cell);
    }
    painter.drawPath(path);
  }
}

}  // namespace lexigrid::studio
