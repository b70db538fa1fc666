// FileKind.cpp: a path's file kind from its extension, letter case ignored.
#include "tools/maker/FileKind.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace lexigrid::maker {

// Upper-cases the path's extension and matches it against the four known ones, so zoo.pz gives
// Puzzle and a name without a dot gives Unknown.
FileKind FileKindOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // toupper is undefined for negative values, hence the unsigned char parameter.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (extension == ".PZ") return FileKind::Puzzle;
  if (extension == ".BK") return FileKind::Book;
  if (extension == ".SBK") return FileKind::SavedBook;
  if (extension == ".SPZ") return FileKind::Progress;
  return FileKind::Unknown;
}

}  // namespace lexigrid::maker
