// ListControl.cpp: the list widget behind every list box: rows are chosen with the left button.
#include "platform/internal/ListControl.h"

#include <QMouseEvent>

namespace platform {

namespace {

// Whether a button event is one the list acts on; the others are taken and dropped here.
bool LeftButton(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) return true;
  event->accept();
  return false;
}

}  // namespace

void ListControl::mousePressEvent(QMouseEvent* event) {
  if (LeftButton(event)) QListWidget::mousePressEvent(event);
}

void ListControl::mouseReleaseEvent(QMouseEvent* event) {
  if (LeftButton(event)) QListWidget::mouseReleaseEvent(event);
}

void ListControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (LeftButton(event)) QListWidget::mouseDoubleClickEvent(event);
}

// A move with only other buttons held would drag the selection along; a plain hover or a
// left-button drag goes on as usual.
void ListControl::mouseMoveEvent(QMouseEvent* event) {
  const Qt::MouseButtons held = event->buttons();
  if (held != Qt::NoButton && !(held & Qt::LeftButton)) {
    event->accept();
    return;
  }
  QListWidget::mouseMoveEvent(event);
}

}  // namespace platform
