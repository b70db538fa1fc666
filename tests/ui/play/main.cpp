// main.cpp: the play tests share one application object, on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "resources/GameTemplates.h"
#include "tests/ui/play/PlayFixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::Application app(argc, argv, "Lexigrid");
  lexigrid::RegisterGameTemplates(app);
  lexigrid::playtest::SetTestApp(&app);
  return RUN_ALL_TESTS();
}
