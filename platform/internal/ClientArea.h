// ClientArea.h: the top-level widget of a window: its client area's picture, mouse, keys and close
// box.
#pragma once

#include <QEvent>
#include <QWidget>

#include "platform/Window.h"

namespace platform {

// The widget is the client area itself: the controls are its children and paint over the
// retained back buffer it shows. Every message it turns an event into goes to its owner,
// which it forgets when the window is destroyed (the widget may outlive that by a moment).
class ClientArea : public QWidget {
 public:
  ClientArea(Window::Impl& owner, QWidget* ownerWidget, Qt::WindowFlags flags);

  Window::Impl* owner() const { return owner_; }
  void detach() { owner_ = nullptr; }
  // Keys a dialog handles before its controls (Escape, Enter) are filtered from every child.
  void watchKeys(QWidget* control);
  // Focus moved by Tab or Backtab anywhere turns on the focus cues of every window; while they
  // are on, the window's focused control shows its mark (Qt's own, for push buttons).
  void noteFocusReason(Qt::FocusReason reason);

  static QEvent::Type paintRequestType();
  static QEvent::Type presentRequestType();
  static QEvent::Type iconRequestType();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void sendMouse(Msg msg, QMouseEvent* event);
  bool dialogKey(QKeyEvent* event);

  Window::Impl* owner_;
};

}  // namespace platform
