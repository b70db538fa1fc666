// ScrollBarBands.cpp: a list box's scroll bar painted a few rows at a time, so that Qt keeps the
// fills of its paint on the calling thread.
#include "platform/internal/ScrollBarBands.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Device rows of one band: Qt shares out a fill of 96 rows or more.
constexpr int kBandDeviceRows = 95;

}  // namespace

ScrollBarBands::ScrollBarBands(QScrollBar& bar) : QObject(&bar), bar_(bar) {}

ScrollBarBands* ScrollBarBands::Install(QScrollBar& bar) {
  auto* bands = new ScrollBarBands(bar);
  bar.installEventFilter(bands);
  return bands;
}

void ScrollBarBands::paintFrom(QWidget& list, QPainter& painter, const QRegion& region) {
  painted_ = QRegion();
  if (!bar_.isVisible()) return;
  const double ratio = bar_.devicePixelRatioF();
  // At a ratio between two whole numbers a band's edge would fall inside a device pixel:
  // there the bar paints itself whole.
  if (ratio != std::floor(ratio) || ratio < 1) return;
  const QPoint at = bar_.mapTo(&list, QPoint(0, 0));
  const QRegion asked = region.translated(-at) & bar_.rect();
  const QRect whole = asked.boundingRect();
  const int band = std::max(1, kBandDeviceRows / static_cast<int>(ratio));
  if (whole.height() <= band) return;
  banding_ = true;
  for (int top = whole.top(); top <= whole.bottom(); top += band) {
    const QRegion part = asked & QRect(whole.left(), top, whole.width(), band);
    if (part.isEmpty()) continue;
    const QPoint corner = part.boundingRect().topLeft();
    painter.save();
    painter.translate(at);
    bar_.render(&painter, corner, part, QWidget::RenderFlags());
    painter.restore();
  }
  banding_ = false;
  painted_ = asked;
}

bool ScrollBarBands::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &bar_ || event->type() != QEvent::Paint || banding_) return false;
  const QRegion asked = static_cast<QPaintEvent*>(event)->region();
  const QRegion painted = painted_;
  painted_ = QRegion();
  // Drawn already, by the list's paint in this same pass.
  return !painted.isEmpty() && (asked - painted).isEmpty();
}

}  // namespace platform
