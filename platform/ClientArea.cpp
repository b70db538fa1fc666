// ClientArea.cpp: the top-level widget of a window: its client area's picture, mouse, keys and
// close box.
#include "platform/internal/ClientArea.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/internal/Accessibility.h"
#include "platform/internal/ApplicationImpl.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

ClientArea::ClientArea(Window::Impl& owner, QWidget* ownerWidget, Qt::WindowFlags flags)
    : QWidget(ownerWidget, flags), owner_(&owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  installEventFilter(this);
  InstallAccessibility();
}

void ClientArea::watchKeys(QWidget* control) { control->installEventFilter(this); }

void ClientArea::noteFocusReason(Qt::FocusReason reason) {
  if (!owner_) return;
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
    owner_->app.setFocusCues(true);
  // Qt marks the focused control only in a window where Tab itself moved the focus, and
  // forgets that at every other focus change; once the cues are on, every window keeps them,
  // so a dialog shows its focused button from its first paint.
  if (owner_->app.focusCues()) setAttribute(Qt::WA_KeyboardFocusChange);
}

QEvent::Type ClientArea::paintRequestType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

QEvent::Type ClientArea::presentRequestType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

QEvent::Type ClientArea::iconRequestType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool ClientArea::event(QEvent* event) {
  if (event->type() == iconRequestType()) {
    if (owner_) owner_->icon.give(*this);
    return true;
  }
  if (event->type() == presentRequestType()) {
    if (owner_) owner_->picture.flushPresented();
    return true;
  }
  if (event->type() == paintRequestType()) {
    if (owner_) owner_->picture.paintRequested();
    return true;
  }
  return QWidget::event(event);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && dialogKey(static_cast<QKeyEvent*>(event))) return true;
  if (event->type() == QEvent::FocusIn) noteFocusReason(static_cast<QFocusEvent*>(event)->reason());
  return QWidget::eventFilter(watched, event);
}

// Escape and Enter belong to the window, whichever control has the focus.
bool ClientArea::dialogKey(QKeyEvent* event) {
  if (!owner_ || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (event->key()) {
    case Qt::Key_Escape:
      owner_->escape();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      owner_->enter();
      return true;
    default:
      return false;
  }
}

void ClientArea::paintEvent(QPaintEvent* event) {
  if (!owner_) return;
  QPainter painter(this);
  owner_->picture.show(painter, event->rect());
  // Once the first paint is on the screen, the desktop gets the window's icon.
  if (owner_->icon.due()) QCoreApplication::postEvent(this, new QEvent(iconRequestType()));
}

void ClientArea::sendMouse(Msg msg, QMouseEvent* event) {
  if (!owner_) return;
  const QPoint at = event->position().toPoint();
  Message message;
  message.msg = msg;
  message.x = at.x();
  message.y = at.y();
  owner_->messages.deliver(message);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    sendMouse(Msg::LButtonDown, event);
  } else if (event->button() == Qt::RightButton) {
    sendMouse(Msg::RButtonDown, event);
  }
}

// The window asks for no double clicks: the second press of one is a press like the first.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) sendMouse(Msg::LButtonUp, event);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) { sendMouse(Msg::MouseMove, event); }

// The close box and Alt+F4 are requests; the window decides, and destroys itself if it agrees.
void ClientArea::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (owner_) owner_->self.requestClose();
}

// Coming back from the taskbar, the window is painted afresh.
void ClientArea::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && owner_) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
      owner_->picture.invalidateAll();
    }
  }
  QWidget::changeEvent(event);
}

}  // namespace platform
