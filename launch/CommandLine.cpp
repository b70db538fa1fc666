// CommandLine.cpp: the game's command line: --help, --version and --data DIR.
#include "launch/CommandLine.h"

namespace lexigrid::launch {

namespace {

CommandLine Refuse(std::string error) {
  CommandLine result;
  result.action = CommandLine::Action::UsageError;
  result.error = std::move(error);
  return result;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") return CommandLine{CommandLine::Action::Help, {}, {}};
    if (arg == "--version") return CommandLine{CommandLine::Action::Version, {}, {}};
    std::optional<std::string> folder;
    if (arg == "--data") {
      if (i + 1 == args.size()) return Refuse("--data needs a folder");
      folder = args[++i];
    } else if (arg.starts_with("--data=")) {
      folder = arg.substr(7);
    } else if (arg.starts_with("-")) {
      return Refuse("unknown option \"" + arg + "\"");
    } else {
      return Refuse("unexpected argument \"" + arg + "\"");
    }
    if (folder->empty()) return Refuse("--data needs a folder");
    if (result.dataFolder) return Refuse("--data given twice");
    result.dataFolder = std::move(folder);
  }
  return result;
}

std::string GameUsage() {
  return "Usage: lexigrid [--data DIR]\n"
         "       lexigrid --help | --version\n"
         "A word-search puzzle game: open the puzzle book, pick a puzzle and drag across\n"
         "the hidden words.\n"
         "\n"
         "The game plays in $XDG_DATA_HOME/lexigrid (~/.local/share/lexigrid when\n"
         "XDG_DATA_HOME is not set), where it copies the bundled puzzle book and its\n"
         "puzzles when they are missing, never replacing a file that is there, and where\n"
         "saved games are written.\n"
         "\n"
         "  --data DIR  play in DIR instead, as it is: its own LEXIGRID.BK and puzzles\n"
         "  -h, --help  show this text\n"
         "  --version   show the version\n"
         "\n"
         "Exit status: 0 when the game ends normally, 1 when its folder or a display\n"
         "cannot be used, 2 on a usage error.\n";
}

std::string GameVersion(std::string_view version) {
  return "lexigrid " + std::string(version) + "\n";
}

}  // namespace lexigrid::launch
