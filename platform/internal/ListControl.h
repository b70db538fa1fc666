// ListControl.h: the list widget behind every list box: rows are chosen with the left button.
#pragma once

#include <QListWidget>

namespace platform {

class ScrollBarBands;

// A list box selects a row with the left button and the keyboard only: presses, releases,
// double clicks and drags of the right or middle button reach no row and change nothing.
// While it has the focus, and once the player has moved the focus with the keyboard, a
// dotted frame marks the current row (the first row when there is none); a mouse player
// never sees it.
class ListControl : public QListWidget {
 public:
  explicit ListControl(QWidget* parent) : QListWidget(parent) {}
  // A black one-pixel line round the list, inside its rectangle, equally thick on every side
  // at any device pixel ratio (DeviceOutline.h); the rows and the scroll bar lie inside it.
  void showBorder();
  // The vertical scroll bar is drawn with the list's paints, in bands (ScrollBarBands.h).
  void paintBarInBands();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool border_ = false;
  ScrollBarBands* bands_ = nullptr;  // owned by the vertical scroll bar
};

}  // namespace platform
