// DataFolder.cpp: the folder the game plays in: which one, making it, and moving into it.
#include "launch/DataFolder.h"

#include <random>
#include <system_error>

#include "launch/BundledFiles.h"

namespace lexigrid::launch {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& folder) { return "\"" + folder.string() + "\""; }

FolderChoice Failure(std::string error) { return FolderChoice{{}, std::move(error)}; }

// Saved games are written in the folder: a folder in which nothing can be made is refused
// at the start rather than at the first Save.
std::error_code CheckWritable(const fs::path& folder) {
  // The random part makes it unlikely that the probe meets a name already in the folder or that of
  // another game starting at the same moment.
  std::random_device random;
  const fs::path probe = folder / (".lexigrid-write-check-" + std::to_string(random()));
  std::error_code ec;
  // Only a folder this call made is removed. The removal reports into its own error code, so
  // failing to remove the probe does not make the folder count as unwritable.
  if (fs::create_directory(probe, ec)) {
    std::error_code ignored;
    fs::remove(probe, ignored);
  }
  return ec;
}

}  // namespace

// Only the two strings are looked at, not the disk. With xdgDataHome "data" and home
// "/home/player", the relative value is passed over and the result is
// "/home/player/.local/share/lexigrid".
FolderChoice DefaultDataFolder(const Environment& env) {
  if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute()) {
    return FolderChoice{fs::path(env.xdgDataHome) / "lexigrid", {}};
  }
  if (!env.home.empty() && fs::path(env.home).is_absolute()) {
    return FolderChoice{fs::path(env.home) / ".local" / "share" / "lexigrid", {}};
  }
  return Failure("cannot find a data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
}

// The folder is chosen, checked, probed for writing, filled and only then entered. Entering comes
// last so that each failure can return with the current folder as it was.
FolderChoice EnterDataFolder(const DataFolderRequest& request) {
  std::error_code ec;
  fs::path folder;
  if (request.given) {
    // Made absolute while the current folder is still the caller's, so the returned path stays
    // right after the move.
    folder = fs::absolute(*request.given, ec);
    if (ec)
      return Failure("cannot use the data folder " + Quoted(*request.given) + ": " + ec.message());
    // The status follows links, so a link to a folder is accepted and a link to nothing is
    // reported as not existing.
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status))
      return Failure("the data folder " + Quoted(folder) + " does not exist");
    if (!fs::is_directory(status))
      return Failure("the data folder " + Quoted(folder) + " is not a folder");
  } else {
    FolderChoice choice = DefaultDataFolder(request.env);
    if (!choice.error.empty()) return choice;
    folder = std::move(choice.folder);
    const fs::file_status status = fs::status(folder, ec);
    // A missing folder is no error here, since it is created next. Anything else holding the name
    // is refused first, with a line that says so.
    if (fs::exists(status) && !fs::is_directory(status)) {
      return Failure("the data folder " + Quoted(folder) + " is not a folder");
    }
    // Missing parents are made too. A folder already there is no error, so the error code is
    // tested and not the returned bool.
    fs::create_directories(folder, ec);
    if (ec) return Failure("cannot create the data folder " + Quoted(folder) + ": " + ec.message());
  }
  if (const std::error_code denied = CheckWritable(folder)) {
    return Failure("cannot write in the data folder " + Quoted(folder) + ": " + denied.message());
  }
  if (!request.given && !request.bundled.empty()) {
    if (std::string error = CopyMissingBundledFiles(request.bundled, folder); !error.empty()) {
      return Failure(std::move(error));
    }
  }
  // The copying has to be done by now: a relative bundled path would mean another place once the
  // current folder changes.
  fs::current_path(folder, ec);
  if (ec) return Failure("cannot enter the data folder " + Quoted(folder) + ": " + ec.message());
  return FolderChoice{folder, {}};
}

}  // namespace lexigrid::launch
