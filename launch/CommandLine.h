// CommandLine.h: the game's command line: --help, --version and --data DIR.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexigrid::launch {

struct CommandLine {
  enum class Action { Play, Help, Version, UsageError };
  Action action = Action::Play;
  // --data DIR: the folder to play in instead of the player's own data folder.
  std::optional<std::string> dataFolder;
  // With UsageError: what was wrong, one line without the program's name.
  std::string error;
};

// args are the arguments after the program's name. --help or -h and --version win over
// anything after them; an option the game does not know, a stray argument, a repeated
// --data or --data without a folder is a usage error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The usage text, ended by a newline.
std::string GameUsage();

// "lexigrid VERSION", ended by a newline.
std::string GameVersion(std::string_view version);

}  // namespace lexigrid::launch
