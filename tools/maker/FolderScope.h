// FolderScope.h: working in a file's own folder, since the game's files are plain names of the
// current folder.
#pragma once

#include <filesystem>
#include <string>

namespace lexigrid::maker {

// Makes folder the current folder for the scope's life and puts the old one back after.
// An empty folder changes nothing. ok() is false when the folder could not be entered.
class FolderScope {
 public:
  explicit FolderScope(const std::filesystem::path& folder);
  ~FolderScope();
  FolderScope(const FolderScope&) = delete;
  FolderScope& operator=(const FolderScope&) = delete;
  bool ok() const { return ok_; }

 private:
  std::filesystem::path previous_;
  bool changed_ = false;
  bool ok_ = true;
};

// The folder part and the plain name of a path: "puzzles/ZOO.PZ" gives "puzzles" and "ZOO.PZ".
struct SplitPath {
  std::filesystem::path folder;
  std::string name;
};
SplitPath SplitFolder(const std::string& path);

}  // namespace lexigrid::maker
