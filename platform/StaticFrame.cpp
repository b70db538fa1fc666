// StaticFrame.cpp: the static frame control: a one-pixel rectangle, black or white, and its border.
#include "platform/internal/StaticFrame.h"

#include <QPainter>

#include "platform/internal/DeviceOutline.h"
#include "platform/internal/PixelColour.h"

namespace platform {

StaticFrame::StaticFrame(QWidget* parent, Colour colour, bool border)
    : QWidget(parent), colour_(colour), border_(border) {}

void StaticFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (border_) DrawDeviceOutline(painter, *this, 0, Qt::black);
  DrawDeviceOutline(painter, *this, border_ ? 1 : 0, QColor(ToPixel(colour_)));
}

}  // namespace platform
