// GivenFileOpening.h: where the game plays a file it was given, and the title a book gives it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "launch/CommandLine.h"

namespace lexigrid::launch {

struct OpeningPlan {
  std::filesystem::path folder;  // the file's own folder, absolute: played in as with --data
  // The base name the game forms the file's name from: the puzzle's currentFileName, or the
  // book's bookBaseName (its saved book is then NAME.SBK beside it).
  std::string name;
  std::string error;  // when the game cannot open the file so: why, in one line
};

// The game adds ".PZ" or ".BK" to a base name, so the file must carry exactly that
// extension; a puzzle's base name is at most 11 characters (as books list it), a book's
// at most 16.
OpeningPlan PlanOpening(const GivenFile& file);

// The title the books of the current folder give the puzzle fileName: LEXIGRID.BK's entry
// first, then the other books' (*.BK, by name); fileName itself when none lists it or no
// book can be read.
std::string TitleFromBooks(const std::string& fileName);

}  // namespace lexigrid::launch
