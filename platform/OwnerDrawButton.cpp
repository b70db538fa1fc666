// OwnerDrawButton.cpp: a push button whose face is a picture drawn only by its parent's handler.
#include "platform/internal/OwnerDrawButton.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "platform/Messages.h"
#include "platform/internal/PixelColour.h"
#include "platform/Window.h"

namespace platform {

OwnerDrawButton::OwnerDrawButton(QWidget* parent, int width, int height,
                                 std::function<void(OwnerDrawButton&, int)> drawRequest)
    : QAbstractButton(parent),
      face_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      drawRequest_(std::move(drawRequest)) {
  face_.fill(ToPixel(kWindowColour));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void OwnerDrawButton::markStale() {
  stale_ = true;
  update();
}

void OwnerDrawButton::refresh() {
  if (!stale_) return;
  stale_ = false;
  drawRequest_(*this, kDrawEntire);
}

void OwnerDrawButton::paintEvent(QPaintEvent* event) {
  if (stale_) {
    // What the handler draws now is shown by this paint; it needs no further update.
    painting_ = true;
    refresh();
    painting_ = false;
  }
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), face_, area);
}

void OwnerDrawButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  drawRequest_(*this, kDrawFocus);
}

void OwnerDrawButton::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  drawRequest_(*this, kDrawFocus);
}

}  // namespace platform
