// SystemFont.cpp: the platform's one font.
#include "platform/internal/SystemFont.h"

namespace platform {

QFont SystemFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  font.setBold(true);
  // Pure black strokes on any background: letters stay crisp on the grey board and a
  // picture of the same text comes out the same on every run.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace platform
