// WindowTimers.cpp: a window's timers by id and its capture of the pointer.
#include "platform/internal/WindowTimers.h"

#include <algorithm>

#include "platform/internal/ClientArea.h"
#include "platform/internal/MessageRouter.h"

namespace platform {

// Keeps one QTimer for each id and turns its timeouts into Msg::Timer messages for the router, and
// separately grabs or releases the mouse for the client area.
WindowTimers::WindowTimers(MessageRouter& messages, const QPointer<ClientArea>& client)
    : messages_(messages), client_(client) {}

void WindowTimers::set(int id, int intervalMs) {
  std::unique_ptr<QTimer>& timer = timers_[id];
  // A stopped timer stays in the map, so setting its id again restarts it without a second
  // connection.
  if (!timer) {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] {
      Message message;
      message.msg = Msg::Timer;
      message.id = id;
      messages_.deliver(message);
    });
  }
  // An interval of 0 would fire on every pass of the event loop, so the least is 1 ms.
  timer->start(std::max(intervalMs, 1));
}

void WindowTimers::kill(int id) {
  if (auto found = timers_.find(id); found != timers_.end()) found->second->stop();
}

bool WindowTimers::running(int id) const {
  auto found = timers_.find(id);
  return found != timers_.end() && found->second->isActive();
}

void WindowTimers::stopAll() {
  for (auto& [id, timer] : timers_) timer->stop();
}

void WindowTimers::capture() {
  if (client_ && client_->isVisible()) client_->grabMouse();
}

void WindowTimers::release() {
  // A grab held by another widget is left alone.
  if (client_ && QWidget::mouseGrabber() == client_) client_->releaseMouse();
}

}  // namespace platform
