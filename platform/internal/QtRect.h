// QtRect.h: the one conversion between the platform's rectangles and Qt's (platform only).
#pragma once

#include <QRect>

#include "platform/Geometry.h"

namespace platform {

// Qt keeps a rectangle as its corner and size; ours keeps right and bottom one past the edge.
inline Rect ToRect(const QRect& r) {
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace platform
