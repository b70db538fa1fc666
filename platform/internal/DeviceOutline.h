// DeviceOutline.h: a control's one-pixel outline, equally thick on every side at any device
// pixel ratio (platform only).
#pragma once

#include <QColor>

class QPainter;
class QWidget;

namespace platform {

// With painter open on widget: the outline `inset` pixels inside the widget's rectangle, one
// pixel (DeviceScale::unit() device pixels) wide. The widget's rectangle is taken in its
// window's device pixels with each edge rounded as the window's picture rounds it, and every
// side is the same number of device pixels thick; at ratio 1 it is the plain one-pixel outline.
void DrawDeviceOutline(QPainter& painter, const QWidget& widget, int inset, const QColor& colour);

}  // namespace platform
