// main.cpp: the shell tests' runner, with the one application object they share.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "resources/GameTemplates.h"
#include "tests/ui/shell/ShellTestSupport.h"

namespace lexigrid::test {
namespace {
platform::Application* gApp = nullptr;
}
platform::Application& TestApp() { return *gApp; }
}  // namespace lexigrid::test

int main(int argc, char** argv) {
  // Qt's offscreen platform unless told otherwise: test discovery runs this binary without
  // the tests' environment, and no display is needed anywhere.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  ::testing::InitGoogleTest(&argc, argv);
  platform::Application app(argc, argv, "Lexigrid");
  lexigrid::RegisterGameTemplates(app);
  lexigrid::test::gApp = &app;
  return RUN_ALL_TESTS();
}
