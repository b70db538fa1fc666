// DeviceOutline.cpp: a control's one-pixel outline, equally thick on every side at any device
// pixel ratio.
#include "platform/internal/DeviceOutline.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/internal/DeviceScale.h"

namespace platform {

void DrawDeviceOutline(QPainter& painter, const QWidget& widget, int inset, const QColor& colour) {
  const DeviceScale scale{widget.devicePixelRatioF() > 0 ? widget.devicePixelRatioF() : 1.0};
  const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
  // The widget's rectangle in the window's device pixels, each edge rounded once.
  const int u = scale.unit();
  const int left = scale.edge(at.x()) + inset * u;
  const int top = scale.edge(at.y()) + inset * u;
  const int right = scale.edge(at.x() + widget.width()) - inset * u;
  const int bottom = scale.edge(at.y() + widget.height()) - inset * u;
  if (right <= left || bottom <= top) return;
  // Device rectangles back in the painter's pixels: whole device pixels, filled exactly.
  const double r = scale.ratio;
  const auto fill = [&](int l, int t, int rt, int b) {
    painter.fillRect(QRectF(l / r - at.x(), t / r - at.y(), (rt - l) / r, (b - t) / r), colour);
  };
  const int band = std::min({u, right - left, bottom - top});
  fill(left, top, right, top + band);
  fill(left, bottom - band, right, bottom);
  fill(left, top, left + band, bottom);
  fill(right - band, top, right, bottom);
}

}  // namespace platform
