// CommandLine.h: the game's command line: --help, --version, --data DIR and a file to open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexigrid::launch {

// A file the game was given to open, as a file manager hands it over.
struct GivenFile {
  enum class Kind { Puzzle, Book };
  Kind kind = Kind::Puzzle;  // by the extension, .PZ or .BK in either case
  std::string path;          // as given
  friend bool operator==(const GivenFile&, const GivenFile&) = default;
};

struct CommandLine {
  enum class Action { Play, Help, Version, UsageError };
  Action action = Action::Play;
  // --data DIR: the folder to play in instead of the player's own data folder.
  std::optional<std::string> dataFolder;
  // FILE.PZ plays that puzzle, BOOK.BK offers that book's puzzles; either plays in the
  // file's folder, as --data would.
  std::optional<GivenFile> file;
  // With UsageError: what was wrong, one line without the program's name.
  std::string error;
};

// args are the arguments after the program's name. --help or -h and --version win over
// anything after them; an option the game does not know, an argument that is neither a
// puzzle file nor a book, a second file, a file with --data, a repeated --data or --data
// without a folder is a usage error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text, ended by a newline.
std::string GameUsage();

// "lexigrid VERSION", ended by a newline.
std::string GameVersion(std::string_view version);

}  // namespace lexigrid::launch
