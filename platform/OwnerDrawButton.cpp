// OwnerDrawButton.cpp: a push button whose face is a picture drawn only by its parent's handler.
#include "platform/internal/OwnerDrawButton.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "platform/Messages.h"
#include "platform/internal/DeviceScale.h"
#include "platform/internal/PixelColour.h"
#include "platform/Window.h"

namespace platform {

OwnerDrawButton::OwnerDrawButton(QWidget* parent, int width, int height,
                                 std::function<void(OwnerDrawButton&, int)> drawRequest)
    : QAbstractButton(parent),
      face_(DeviceSurface(std::max(width, 1), std::max(height, 1), parent->devicePixelRatioF(),
                          ToPixel(kWindowColour))),
      drawRequest_(std::move(drawRequest)) {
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
  // On a screen of another device pixel ratio the face is made again at that ratio.
  if (face_.devicePixelRatio() != devicePixelRatioF()) {
    face_ = DeviceSurface(width(), height(), devicePixelRatioF(), ToPixel(kWindowColour));
    stale_ = true;
  }
  if (stale_) {
    // What the handler draws now is shown by this paint; it needs no further update.
    painting_ = true;
    refresh();
    painting_ = false;
  }
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(QRectF(area), face_, QRectF(DeviceScale::Of(face_).device(area)));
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
