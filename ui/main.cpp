// main.cpp: the program's entry: the application, the one game state, the main window.
#include <memory>

#include "platform/Application.h"
#include "resources/GameTemplates.h"
#include "ui/BoardWindow.h"
#include "ui/PuzzleApp.h"

int main(int argc, char** argv) {
  // The game reads no command line; argc and argv go only to the window system.
  platform::Application app(argc, argv, lexigrid::kAppName);
  lexigrid::GameState state;
  lexigrid::RegisterGameTemplates(app);
  lexigrid::PuzzleApp puzzleApp(app, state);
  const std::unique_ptr<lexigrid::BoardWindow> window = puzzleApp.InitMainWindow();
  return app.run(*window);
}
