// ApplicationImpl.h: what the application object holds behind its interface (platform only).
#pragma once

#include <QMetaObject>
#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/DialogTemplate.h"

class QApplication;
class QEventLoop;

namespace platform {

struct Application::Impl {
  std::string name;
  std::unique_ptr<QApplication> ownedQt;  // null when a QApplication existed already

  std::vector<DialogTemplate> templates;  // later registrations of a name replace earlier ones
  int screenWidth = 0;                    // 0: the real screen
  int screenHeight = 0;
  int baseX = 8;
  int baseY = 16;

  std::function<void(Window&)> modalHook;
  std::function<void(unsigned)> beepHook;
  std::function<void(int, std::string_view)> fatalHook;

  bool focusCues = false;          // the player has moved the focus with the keyboard
  Window* mainWindow = nullptr;    // while run() runs
  QEventLoop* mainLoop = nullptr;  // the loop run() is in
  std::vector<Window*> windows;    // every created window, oldest first
  QMetaObject::Connection sessionQuery;

  void windowCreated(Window& window);
  void windowDestroyed(Window& window);
  // A window that covered screenArea has gone: the parts of the other windows it covered
  // wait to be repainted, as on a desktop that keeps no pictures of covered windows.
  void uncover(const QRect& screenArea);
};

}  // namespace platform
