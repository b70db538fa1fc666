// BorderedLabel.cpp: a static text with a black one-pixel line round it, inside its rectangle.
#include "platform/internal/BorderedLabel.h"

#include <QPainter>

#include "platform/internal/DeviceOutline.h"

namespace platform {

BorderedLabel::BorderedLabel(QWidget* parent) : QLabel(parent) {
  // The line takes the outer pixel on every side, where a one-pixel frame would be.
  setContentsMargins(1, 1, 1, 1);
}

void BorderedLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  DrawDeviceOutline(painter, *this, 0, Qt::black);
}

}  // namespace platform
