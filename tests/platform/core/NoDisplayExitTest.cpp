// NoDisplayExitTest.cpp: a display Qt cannot open ends the program with one line and status 1,
// not Qt's abort; the messages of a start that works reach Qt's usual output.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/NoDisplayExit.h"

namespace platform_test {
namespace {

// Starts Qt's xcb platform on display (nullptr: DISPLAY unset) under the guard, as the game
// does; ends the process with 0 if that works.
void StartQtOn(const char* display) {
  qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
  if (display) {
    qputenv("DISPLAY", QByteArray(display));
  } else {
    qunsetenv("DISPLAY");
  }
  platform::NoDisplayExit guard("lexigrid");
  qWarning("a warning held back while Qt starts");
  int argc = 1;
  char name[] = "lexigrid";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  std::_Exit(0);
}

TEST(NoDisplayExitTest, ADisplayThatCannotBeOpenedIsOneLineAndStatusOne) {
  struct Case {
    const char* name;
    const char* display;  // nullptr: unset
    const char* line;
  };
  const Case cases[] = {
      {"no such display", ":9876", "^lexigrid: cannot open a display \":9876\"\n$"},
      {"DISPLAY unset", nullptr, "^lexigrid: cannot open a display \\(DISPLAY is not set\\)\n$"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(StartQtOn(c.display), ::testing::ExitedWithCode(1), c.line) << c.name;
  }
}

QStringList* seen = nullptr;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) { seen->append(text); }

TEST(NoDisplayExitTest, MessagesOfAStartThatWorksArePassedOnAfterIt) {
  QStringList messages;
  seen = &messages;
  const QtMessageHandler before = qInstallMessageHandler(Capture);
  {
    platform::NoDisplayExit guard("lexigrid");
    qWarning("while starting");
    EXPECT_TRUE(messages.isEmpty());
    guard.started();
    EXPECT_EQ(messages, QStringList{QStringLiteral("while starting")});
    qWarning("after");
  }
  EXPECT_EQ(messages, (QStringList{QStringLiteral("while starting"), QStringLiteral("after")}));
  qInstallMessageHandler(before);
  seen = nullptr;
}

}  // namespace
}  // namespace platform_test
