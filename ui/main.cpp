// main.cpp: the program's entry: the command line and the data folder, then the application,
// the one game state and the main window.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "launch/BundledFiles.h"
#include "launch/CommandLine.h"
#include "launch/DataFolder.h"
#include "launch/GivenFileOpening.h"
#include "platform/Application.h"
#include "platform/NoDisplayExit.h"
#include "platform/StartFailure.h"
#include "resources/GameTemplates.h"
#include "ui/BoardWindow.h"
#include "ui/PuzzleApp.h"

namespace {

// An unset variable makes getenv return null, which std::string must not be built from, so unset
// and empty both come back as "".
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Reads the link Linux keeps to the running program; if that fails, argv0 is made absolute against
// the current directory. The error_code overloads report failure through ec instead of throwing
// filesystem errors.
std::filesystem::path RunningExecutable(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe;
}

}  // namespace

int main(int argc, char** argv) {
  namespace launch = lexigrid::launch;
  // The range skips the program's name: with argc 3 it covers argv[1] and argv[2], with argc 1 it
  // is empty.
  const launch::CommandLine command = launch::ParseCommandLine({argv + 1, argv + argc});
  // Help, version and usage errors return before the application object is built. A usage error
  // exits with 2, a failed start further down with 1.
  switch (command.action) {
    case launch::CommandLine::Action::Help:
      std::cout << launch::GameUsage();
      return 0;
    case launch::CommandLine::Action::Version:
      std::cout << launch::GameVersion(LEXIGRID_VERSION);
      return 0;
    case launch::CommandLine::Action::UsageError:
      std::cerr << "lexigrid: " << command.error << "\n" << launch::GameUsage();
      return 2;
    case launch::CommandLine::Action::Play:
      break;
  }

  // A given file plays in its own folder, as --data DIR would.
  launch::OpeningPlan opening;
  if (command.file) {
    opening = launch::PlanOpening(*command.file);
    if (!opening.error.empty()) {
      std::cerr << "lexigrid: " << opening.error << "\n";
      platform::ShowStartFailure("lexigrid", "Lexigrid could not start: " + opening.error + ".");
      return 1;
    }
  }
  launch::DataFolderRequest request;
  if (command.dataFolder) request.given = *command.dataFolder;
  // Assigned after the --data folder, so the given file's folder wins if both are set.
  if (command.file) request.given = opening.folder;
  request.env = {Env("XDG_DATA_HOME"), Env("HOME")};
  const std::filesystem::path exe = RunningExecutable(argv[0]);
  request.bundled = launch::FindBundledFolder(
      {exe, LEXIGRID_INSTALLED_PUZZLES, LEXIGRID_BUILD_FOLDER, LEXIGRID_SOURCE_PUZZLES});
  // Only a warning, and only when neither --data nor a file chose the folder; the start goes on.
  if (request.bundled.empty() && !request.given) {
    // The game still plays what the folder holds; Open says when there is no book.
    std::cerr << "lexigrid: the bundled puzzles were not found beside " << exe << "\n";
  }
  const launch::FolderChoice folder = launch::EnterDataFolder(request);
  if (!folder.error.empty()) {
    std::cerr << "lexigrid: " << folder.error << "\n";
    platform::ShowStartFailure("lexigrid", "Lexigrid could not start: " + folder.error + ".");
    return 1;
  }

  // The window system gets the program's name alone: the game has read its command line.
  int qtArgc = 1;
  // Ends in a null pointer as argv does, and is declared before app so that it outlives it.
  char* qtArgv[] = {argv[0], nullptr};
  // Built before the application and told straight after its constructor returns, so the pair
  // brackets that construction.
  platform::NoDisplayExit noDisplay("lexigrid");
  platform::Application app(qtArgc, qtArgv, lexigrid::kAppName);
  noDisplay.started();
  app.setDesktopFileName(LEXIGRID_APP_ID);
  // Declared before puzzleApp and window, which are destroyed first and so never outlive the
  // state.
  lexigrid::GameState state;
  lexigrid::RegisterGameTemplates(app);
  lexigrid::PuzzleApp puzzleApp(app, state);
  const std::unique_ptr<lexigrid::BoardWindow> window = puzzleApp.InitMainWindow();
  // The state gets its names before BeginWith is called. Without a given file neither branch runs,
  // and opening stays unused.
  if (command.file && command.file->kind == launch::GivenFile::Kind::Puzzle) {
    state.currentFileName = opening.name;
    state.currentTitle = launch::TitleFromBooks(opening.name);
    window->BeginWith(lexigrid::BoardWindow::FirstCommand::PlayGivenPuzzle);
  } else if (command.file) {
    state.bookBaseName = opening.name;
    window->BeginWith(lexigrid::BoardWindow::FirstCommand::OpenBook);
  }
  // The result of run becomes the exit status; main owns the window until then.
  return app.run(*window);
}
