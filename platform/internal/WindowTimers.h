// WindowTimers.h: a window's timers by id and its capture of the pointer (platform only).
#pragma once

#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

namespace platform {

class ClientArea;
class MessageRouter;

// Each timer sends Msg::Timer with its id through messages; the capture belongs to client,
// the window's widget (null while there is none).
class WindowTimers {
 public:
  WindowTimers(MessageRouter& messages, const QPointer<ClientArea>& client);

  // One timer per id: setting it again restarts it; killing one that does not run does nothing.
  void set(int id, int intervalMs);
  void kill(int id);
  bool running(int id) const;
  void stopAll();
  // The timers go (the window object goes).
  void clear() { timers_.clear(); }

  // While captured, every press, move and release comes to the window, wherever the pointer.
  // Only a shown window can capture.
  void capture();
  void release();

 private:
  MessageRouter& messages_;
  const QPointer<ClientArea>& client_;
  std::map<int, std::unique_ptr<QTimer>> timers_;
};

}  // namespace platform
