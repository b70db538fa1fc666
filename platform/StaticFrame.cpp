// StaticFrame.cpp: the static frame control: a one-pixel rectangle, black or white, and its border.
#include "platform/internal/StaticFrame.h"

#include <QPainter>

#include "platform/internal/PixelColour.h"

namespace platform {

namespace {

// The one-pixel outline of r, drawn as four filled strips so that every pixel is exact.
void Outline(QPainter& painter, const QRect& r, const QColor& colour) {
  if (r.width() <= 0 || r.height() <= 0) return;
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

}  // namespace

StaticFrame::StaticFrame(QWidget* parent, Colour colour, bool border)
    : QWidget(parent), colour_(colour), border_(border) {}

void StaticFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  if (border_) {
    Outline(painter, r, Qt::black);
    r.adjust(1, 1, -1, -1);
  }
  Outline(painter, r, QColor(ToPixel(colour_)));
}

}  // namespace platform
