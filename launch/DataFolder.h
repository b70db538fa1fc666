// DataFolder.h: the folder the game plays in: which one, making it, and moving into it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lexigrid::launch {

// The parts of the environment the choice depends on, read by the caller.
struct Environment {
  std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
  std::string home;         // $HOME, empty when unset
};

// A folder, or the one line that says why there is none.
struct FolderChoice {
  std::filesystem::path folder;
  std::string error;
};

// $XDG_DATA_HOME/lexigrid, or $HOME/.local/share/lexigrid when XDG_DATA_HOME is unset,
// empty or not an absolute path (such a value is to be ignored). An error when neither
// gives an absolute folder.
FolderChoice DefaultDataFolder(const Environment& env);

// What the game was asked to play in.
struct DataFolderRequest {
  std::optional<std::filesystem::path> given;  // --data DIR, taken as it is
  Environment env;
  std::filesystem::path bundled;  // the bundled files' folder; empty when none was found
};

// Sets up the folder of the request and makes it the current folder. A given folder must
// exist and is used as it is. The default folder is created when missing and receives each
// bundled file it lacks; no file already there is touched. Either must be writable, since
// saved games go there. Returns the folder, or the one line saying what went wrong (the
// current folder is then unchanged).
FolderChoice EnterDataFolder(const DataFolderRequest& request);

}  // namespace lexigrid::launch
