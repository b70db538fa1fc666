// main.cpp: lexigrid-studio's entry: its command line, the folders it works with, the window.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "launch/BundledFiles.h"
#include "launch/DataFolder.h"
#include "tools/maker/BlockedWordList.h"
#include "tools/studio/StudioWindow.h"

namespace {

namespace fs = std::filesystem;

const char* const kUsage =
    "Usage: lexigrid-studio [--data DIR] [WORDS.txt]\n"
    "       lexigrid-studio --help | --version\n"
    "Lexigrid Puzzle Studio makes word-search puzzles from your words, saves them in a\n"
    "puzzle book for Lexigrid, plays them and prints them with their answer keys.\n"
    "\n"
    "It saves in the game's own book, LEXIGRID.BK in $XDG_DATA_HOME/lexigrid\n"
    "(~/.local/share/lexigrid when XDG_DATA_HOME is not set), unless told otherwise.\n"
    "\n"
    "  --data DIR  save in DIR's LEXIGRID.BK instead, as the game's --data plays there\n"
    "  WORDS.txt   start with the words of this list, one a line\n"
    "  -h, --help  show this text\n"
    "  --version   show the version\n";

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path RunningExecutable(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  return exe;
}

// The game beside the studio when installed, the build tree's game when run from there,
// else whichever lexigrid the search path finds.
QString FindGame(const fs::path& exe) {
  std::error_code ec;
  const fs::path beside = exe.parent_path() / "lexigrid";
  if (fs::is_regular_file(beside, ec)) return QString::fromStdString(beside.string());
  if (fs::equivalent(exe.parent_path(), LEXIGRID_BUILD_FOLDER, ec) &&
      fs::is_regular_file(LEXIGRID_BUILD_GAME, ec)) {
    return QStringLiteral(LEXIGRID_BUILD_GAME);
  }
  return QStringLiteral("lexigrid");
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> data;
  std::optional<std::string> wordList;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "lexigrid-studio " LEXIGRID_VERSION "\n";
      return 0;
    }
    std::optional<std::string> folder;
    if (arg == "--data" && i + 1 < args.size()) {
      folder = args[++i];
    } else if (arg.starts_with("--data=")) {
      folder = arg.substr(7);
    } else if (!arg.starts_with("-") && !wordList) {
      wordList = arg;
      continue;
    }
    if (!folder || folder->empty() || data) {
      std::cerr << "lexigrid-studio: cannot use the argument \"" << arg << "\"\n" << kUsage;
      return 2;
    }
    data = folder;
  }

  // Qt reads its own options (-platform, -style) from what is left.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lexigrid Puzzle Studio"));
  QApplication::setOrganizationName(QStringLiteral("Lexigrid"));
  QApplication::setApplicationVersion(QStringLiteral(LEXIGRID_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(LEXIGRID_STUDIO_ID));
  QIcon builtIn;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    builtIn.addFile(QStringLiteral(":/icons/STUDIO-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(LEXIGRID_STUDIO_ID), builtIn));

  const fs::path exe = RunningExecutable(argv[0]);
  // Taken from where the studio was started, before it moves into the data folder.
  if (wordList) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(*wordList, ec);
    if (!ec) wordList = absolute.string();
  }
  lexigrid::studio::StudioPlaces places;
  // The same folder the game plays in. A fresh default folder first gets the bundled book,
  // as the game would give it, so that the player's first saved puzzle does not stand in
  // for the whole bundled book.
  lexigrid::launch::DataFolderRequest request;
  if (data) request.given = *data;
  request.env = {Env("XDG_DATA_HOME"), Env("HOME")};
  request.bundled = lexigrid::launch::FindBundledFolder(
      {exe, LEXIGRID_INSTALLED_PUZZLES, LEXIGRID_BUILD_FOLDER, LEXIGRID_SOURCE_PUZZLES});
  const lexigrid::launch::FolderChoice folder = lexigrid::launch::EnterDataFolder(request);
  if (folder.error.empty()) {
    places.dataFolder = folder.folder;
  } else {
    places.dataError = "Cannot save in the game's book: " + folder.error +
                       ". Save to another book still works.";
    std::cerr << "lexigrid-studio: " << folder.error << "\n";
  }
  places.themes = lexigrid::launch::FindBundledFolder(
      {exe, LEXIGRID_INSTALLED_WORDS, LEXIGRID_BUILD_FOLDER, LEXIGRID_SOURCE_WORDS});
  places.game = FindGame(exe);
  // The maker's own lists: the shipped one and the one in the folder the studio saves in.
  lexigrid::maker::BlockedListSources sources = lexigrid::maker::DefaultBlockedListSources();
  if (!places.dataFolder.empty()) sources.dataFolder = places.dataFolder / lexigrid::maker::kBlockedListName;
  lexigrid::maker::LoadedBlockedWords blocked = lexigrid::maker::LoadBlockedWords(sources);
  places.blocked = blocked.words;
  places.blockedError = blocked.error;
  if (!blocked.words) std::cerr << "lexigrid-studio: " << blocked.error << "\n";

  lexigrid::studio::StudioWindow window(places);
  if (wordList) window.openWordList(QString::fromStdString(*wordList));
  window.show();
  // Asked for the keyboard's focus, which a desktop without a window manager gives no one.
  window.activateWindow();
  return app.exec();
}
