// MadePages.h: a puzzle the studio made, as the print library's pages and rings show it.
#pragma once

#include <string>

#include "tools/maker/PuzzleMaker.h"
#include "tools/print/PrintJob.h"

namespace lexigrid::studio {

// The pages of puzzle under title (Latin-1), read the way the game reads its file: the
// letters, the list in file order and a ring for each word in the game's shape.
print::PrintPuzzle PrintPuzzleOf(const std::string& title, const maker::MadePuzzle& puzzle);

}  // namespace lexigrid::studio
