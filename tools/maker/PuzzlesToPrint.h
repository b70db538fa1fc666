// PuzzlesToPrint.h: reading the books and puzzle files to print, with the game's own readers.
#pragma once

#include <string>
#include <vector>

#include "tools/maker/PuzzleGrid.h"
#include "tools/print/PrintJob.h"

namespace lexigrid::maker {

struct PuzzlesToPrint {
  std::vector<print::PrintPuzzle> puzzles;  // in the order given, a book's in its own order
  std::vector<std::string> labels;  // for each puzzle, where it came from, as a warning names it
  std::vector<std::vector<RingRecord>> rings;  // for each puzzle, its word records' numbers
  // For each puzzle, a line naming it by its label for each thing check finds wrong with it as
  // a puzzle (a word not in its grid, a ring off its word, a short grid...), blocked words
  // apart: the game reads such a file, and it is printed, but it cannot be solved as it stands.
  std::vector<std::vector<std::string>> problems;
  std::vector<std::string> warnings;  // one for each book or puzzle that was skipped
};

// Each input is a book (.BK, whose puzzle files lie beside it) or a puzzle file (.PZ, which
// is titled by its name without the extension); letter case of the extension is ignored.
// Whatever is missing, corrupted or unreadable is skipped with a warning naming it, and
// the rest are still read. Unlike the game, which takes a read-only file for a missing
// one, print reads read-only files too, since it only reads. Labels and warnings hold no
// control characters, whatever the files hold.
PuzzlesToPrint ReadPuzzlesToPrint(const std::vector<std::string>& inputs);

// True when path names a book or a puzzle file by its extension, as above.
bool IsBookPath(const std::string& path);
bool IsPuzzlePath(const std::string& path);

}  // namespace lexigrid::maker
