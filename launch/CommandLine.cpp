// CommandLine.cpp: the game's command line: --help, --version, --data DIR and a file to open.
#include "launch/CommandLine.h"

namespace lexigrid::launch {

namespace {

// ParseCommandLine makes each usage error here from a fresh result, so a folder or file accepted
// earlier on the line is not handed on with the error.
CommandLine Refuse(std::string error) {
  CommandLine result;
  result.action = CommandLine::Action::UsageError;
  result.error = std::move(error);
  return result;
}

// Only text is folded to capitals, so end must itself be in capitals: "cats.pz" matches ".PZ". The
// folding covers a to z and does not depend on the locale.
bool EndsWithNoCase(const std::string& text, std::string_view end) {
  // For a text shorter than end, the unsigned subtraction in the loop would wrap round and index
  // outside the text.
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    char c = text[text.size() - end.size() + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != end[i]) return false;
  }
  return true;
}

}  // namespace

// Arguments are judged from left to right and the first help, version or error ends the reading,
// so "--help" after an unknown option is not reached.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") return CommandLine{CommandLine::Action::Help, {}, {}, {}};
    if (arg == "--version") return CommandLine{CommandLine::Action::Version, {}, {}, {}};
    std::optional<std::string> folder;
    if (arg == "--data") {
      if (i + 1 == args.size()) return Refuse("--data needs a folder");
      // The next argument is the folder whatever it looks like: "--data --help" names a folder
      // "--help". Stepping i keeps the loop from judging it again.
      folder = args[++i];
    } else if (arg.starts_with("--data=")) {
      // "--data=" is 7 characters long. With nothing after it the folder is empty, which is
      // refused below just as an empty separate argument is.
      folder = arg.substr(7);
    } else if (arg.starts_with("-")) {
      // This is tested before the extension, so "-A.PZ" counts as an option, while "./-A.PZ" is
      // taken as a file.
      return Refuse("unknown option \"" + arg + "\"");
    } else if (EndsWithNoCase(arg, ".PZ") || EndsWithNoCase(arg, ".BK")) {
      if (result.file) return Refuse("one file at a time, not \"" + arg + "\" as well");
      const auto kind =
          EndsWithNoCase(arg, ".PZ") ? GivenFile::Kind::Puzzle : GivenFile::Kind::Book;
      result.file = GivenFile{kind, arg};
      // File and folder may come in either order, so the clash is tested here for a file after
      // --data and below for --data after a file.
      if (result.dataFolder) return Refuse("a file plays in its own folder: give it or --data");
      continue;
    } else {
      return Refuse("unexpected argument \"" + arg + "\" (the game opens FILE.PZ or BOOK.BK)");
    }
    // Only the two --data forms get this far, as the other branches return or continue, so folder
    // holds a value here.
    if (folder->empty()) return Refuse("--data needs a folder");
    if (result.dataFolder) return Refuse("--data given twice");
    if (result.file) return Refuse("a file plays in its own folder: give it or --data");
    result.dataFolder = std::move(folder);
  }
  return result;
}

std::string GameUsage() {
  return "Usage: lexigrid [--data DIR]\n"
         "       lexigrid FILE.PZ | BOOK.BK\n"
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
         "  FILE.PZ     play this puzzle at once, in its own folder as with --data; its\n"
         "              title is the one a book beside it gives it, else its name\n"
         "  BOOK.BK     open this book and pick one of its puzzles, in the book's folder\n"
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
