// MessageRouter.h: a window's handlers by message and by control id, and the one way a message
// reaches them (platform only).
#pragma once

#include <functional>
#include <map>

#include "platform/Messages.h"

namespace platform {

class Application;

// Every message the platform makes for a window (mouse, keys, paints, timers, control commands)
// goes through deliver(), inside the platform's one catch of the fatal error.
class MessageRouter {
 public:
  // closeCommand answers the commands Ok and Cancel when the game installed no handler for them.
  MessageRouter(Application& app, std::function<void(int id)> closeCommand);

  void onMessage(Msg msg, std::function<void(const Message&)> handler);
  void onCommand(int controlId, std::function<void(int notifyCode)> handler);

  // A command goes to its id's handler, else to the Msg::Command handler, else (1 and 2 only)
  // to closeCommand; any other message goes to its handler, if there is one.
  void deliver(const Message& message);
  // Delivers the command message of control id (a button click, a key that stands for one)
  // with its notification code.
  void sendCommand(int id, int code = 0);

 private:
  Application& app_;
  std::function<void(int)> closeCommand_;
  std::map<Msg, std::function<void(const Message&)>> messageHandlers_;
  std::map<int, std::function<void(int)>> commandHandlers_;
};

}  // namespace platform
