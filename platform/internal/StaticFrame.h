// StaticFrame.h: the static frame control: a one-pixel rectangle, black or white, and its border.
#pragma once

#include <QWidget>

#include "platform/Geometry.h"

namespace platform {

// Only the outline is drawn: inside it, what the window drew on its client area shows
// through. With a border, a black line runs round the outside and the frame lies inside it.
class StaticFrame : public QWidget {
 public:
  StaticFrame(QWidget* parent, Colour colour, bool border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Colour colour_;
  bool border_;
};

}  // namespace platform
