// FolderScope.cpp: entering a folder for a while, and splitting a path into folder and name.
#include "tools/maker/FolderScope.h"

#include <system_error>

namespace lexigrid::maker {

FolderScope::FolderScope(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code error;
  previous_ = std::filesystem::current_path(error);
  if (error) {
    ok_ = false;
    return;
  }
  std::filesystem::current_path(folder, error);
  ok_ = !error;
  changed_ = ok_;
}

FolderScope::~FolderScope() {
  if (!changed_) return;
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

SplitPath SplitFolder(const std::string& path) {
  const std::filesystem::path p(path);
  return {p.parent_path(), p.filename().string()};
}

}  // namespace lexigrid::maker
