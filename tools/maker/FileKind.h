// FileKind.h: which of the game's four file kinds a path names, told by its extension.
#pragma once

#include <string>

namespace lexigrid::maker {

enum class FileKind { Puzzle, Book, SavedBook, Progress, Unknown };

// .PZ, .BK, .SBK or .SPZ in any letter case; any other extension, or none, is Unknown.
FileKind FileKindOf(const std::string& path);

}  // namespace lexigrid::maker
