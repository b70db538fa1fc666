// NoDisplayExit.cpp: while the window system starts, a display it cannot open ends the program
// with one line on standard error and exit status 1, instead of Qt's abort.
#include "platform/NoDisplayExit.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {

namespace {

// A message and where it came from; the context's strings point into Qt's static data.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

// Qt's message handler is one plain function for the whole process, so the guard that is
// starting Qt is found through this pointer while it lives.
struct Watch {
  std::string program;
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> held;
};
std::unique_ptr<Watch> watching;

std::string DisplayName() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return "(DISPLAY is not set)";
  return "\"" + display.toStdString() + "\"";
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string line = watching->program + ": cannot open a display " + DisplayName() + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  watching->held.push_back(
      HeldMessage{type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

NoDisplayExit::NoDisplayExit(std::string_view program) : program_(program) {
  if (watching) return;
  watching = std::make_unique<Watch>(Watch{program_, nullptr, {}});
  watching->previous = qInstallMessageHandler(Hold);
  active_ = true;
}

NoDisplayExit::~NoDisplayExit() { started(); }

void NoDisplayExit::started() {
  if (!active_) return;
  active_ = false;
  const std::unique_ptr<Watch> watch = std::move(watching);
  qInstallMessageHandler(watch->previous);
  for (const HeldMessage& m : watch->held) {
    const QMessageLogContext context(m.file, m.line, m.function, m.category);
    qt_message_output(m.type, context, m.text);
  }
}

}  // namespace platform
