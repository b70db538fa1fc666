// ListControl.cpp: the list widget behind every list box: rows are chosen with the left button.
#include "platform/internal/ListControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/internal/ApplicationImpl.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/DeviceOutline.h"
#include "platform/internal/ScrollBarBands.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

namespace {

// Whether a button event is one the list acts on; the others are taken and dropped here.
bool LeftButton(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) return true;
  event->accept();
  return false;
}

bool FocusCuesShown(const QWidget& widget) {
  const auto* area = dynamic_cast<const ClientArea*>(widget.window());
  return area && area->owner() && area->owner()->app.focusCues();
}

}  // namespace

void ListControl::mousePressEvent(QMouseEvent* event) {
  if (LeftButton(event)) QListWidget::mousePressEvent(event);
}

void ListControl::mouseReleaseEvent(QMouseEvent* event) {
  if (LeftButton(event)) QListWidget::mouseReleaseEvent(event);
}

void ListControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (LeftButton(event)) QListWidget::mouseDoubleClickEvent(event);
}

// A move with only other buttons held would drag the selection along; a plain hover or a
// left-button drag goes on as usual.
void ListControl::mouseMoveEvent(QMouseEvent* event) {
  const Qt::MouseButtons held = event->buttons();
  if (held != Qt::NoButton && !(held & Qt::LeftButton)) {
    event->accept();
    return;
  }
  QListWidget::mouseMoveEvent(event);
}

// The list keeps a frame, which places the rows and the scroll bar inside it, but draws the
// line itself. At a ratio between two whole numbers the line's device pixels reach into the
// second pixel on some sides: the frame is two pixels wide there, so that the rows and the
// scroll bar, which are placed in whole pixels, never cover the line.
void ListControl::showBorder() {
  border_ = true;
  const double ratio = devicePixelRatioF();
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(ratio == std::floor(ratio) ? 1 : 2);
  setMidLineWidth(0);
}

// The list's own paint (the frame's, not the rows', which are the viewport's) is the border.
bool ListControl::event(QEvent* event) {
  if (event->type() != QEvent::Paint) return QListWidget::event(event);
  const bool done = border_ || QListWidget::event(event);
  if (!border_ && !bands_) return done;
  QPainter painter(this);
  if (border_) DrawDeviceOutline(painter, *this, 0, Qt::black);
  if (bands_) bands_->paintFrom(*this, painter, static_cast<QPaintEvent*>(event)->region());
  return done;
}

void ListControl::paintBarInBands() {
  if (!bands_) bands_ = ScrollBarBands::Install(*verticalScrollBar());
}

void ListControl::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (!hasFocus() || !FocusCuesShown(*this)) return;
  QRect row = currentItem() ? visualItemRect(currentItem()) : QRect();
  if (!row.isValid()) row = QRect(0, 0, viewport()->width(), fontMetrics().height());
  row.setWidth(std::min(row.width(), viewport()->width()));
  // One-pixel dots, every other pixel, just inside the row.
  QPainter painter(viewport());
  QPen pen(Qt::black, 0, Qt::CustomDashLine);
  pen.setDashPattern({1, 1});
  painter.setPen(pen);
  painter.drawRect(row.adjusted(0, 0, -1, -1));
}

void ListControl::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  viewport()->update();
}

void ListControl::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  viewport()->update();
}

}  // namespace platform
