// BorderedLabel.h: a static text with a black one-pixel line round it, inside its rectangle
// (platform only).
#pragma once

#include <QLabel>

namespace platform {

// The text lies inside the line, as in a framed label; the line is equally thick on every
// side at any device pixel ratio (DeviceOutline.h).
class BorderedLabel : public QLabel {
 public:
  explicit BorderedLabel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
