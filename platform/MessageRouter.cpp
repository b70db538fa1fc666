// MessageRouter.cpp: a window's handlers by message and by control id, and the one way a message
// reaches them.
#include "platform/internal/MessageRouter.h"

#include <utility>

#include "platform/internal/GuardedCall.h"

namespace platform {

MessageRouter::MessageRouter(Application& app, std::function<void(int)> closeCommand)
    : app_(app), closeCommand_(std::move(closeCommand)) {}

void MessageRouter::onMessage(Msg msg, std::function<void(const Message&)> handler) {
  messageHandlers_[msg] = std::move(handler);
}

void MessageRouter::onCommand(int controlId, std::function<void(int)> handler) {
  commandHandlers_[controlId] = std::move(handler);
}

void MessageRouter::deliver(const Message& message) {
  if (message.msg == Msg::Command) {
    if (auto found = commandHandlers_.find(message.id); found != commandHandlers_.end()) {
      // A copy: the handler may install another in its place while it runs.
      const std::function<void(int)> handler = found->second;
      GuardedCall(app_, [&] { handler(message.code); });
      return;
    }
    if (auto found = messageHandlers_.find(Msg::Command); found != messageHandlers_.end()) {
      const std::function<void(const Message&)> handler = found->second;
      GuardedCall(app_, [&] { handler(message); });
      return;
    }
    if (message.id == kIdOk || message.id == kIdCancel) closeCommand_(message.id);
    return;
  }
  if (auto found = messageHandlers_.find(message.msg); found != messageHandlers_.end()) {
    const std::function<void(const Message&)> handler = found->second;
    GuardedCall(app_, [&] { handler(message); });
  }
}

void MessageRouter::sendCommand(int id, int code) {
  Message message;
  message.msg = Msg::Command;
  message.id = id;
  message.code = code;
  deliver(message);
}

}  // namespace platform
