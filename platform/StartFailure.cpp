// StartFailure.cpp: telling a player why the game could not start, when no terminal may be there.
#include "platform/StartFailure.h"

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QString>

#include <string>

#include "platform/NoDisplayExit.h"
#include "platform/internal/PlatformText.h"

namespace platform {

namespace {

bool DisplayToShowOn() {
  const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
  if (qpa.startsWith("offscreen") || qpa.startsWith("minimal")) return false;
  return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

void ShowStartFailure(std::string_view program, std::string_view text) {
  if (!DisplayToShowOn()) return;
  std::string name(program);
  int argc = 1;
  char* argv[] = {name.data(), nullptr};
  // A display named but out of reach ends the program here with its own line, status 1, as
  // the start would have.
  NoDisplayExit noDisplay(program);
  QApplication app(argc, argv);
  noDisplay.started();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Lexigrid"), DecodeText(text),
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace platform
