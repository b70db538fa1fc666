// PrintablePuzzle.h: a puzzle file's letters, words and rings as its printed pages show them.
#pragma once

#include <string>
#include <vector>

#include "model/PuzzleWord.h"
#include "tools/print/PrintJob.h"

namespace lexigrid::print {

// The pages of the puzzle titled title whose letter line and words are as its file holds
// them. The letters are the line's first 225, blank where it stops short. A word with an
// empty text is listed nowhere, as nothing could show it. A word gets a ring in the game's
// ring shape for its direction code, from its start cell to its end cell, unless a cell
// number is not 1..225 or the code not 1..4: the game could never ring such a word.
PrintPuzzle MakePrintPuzzle(const std::string& title, const std::string& gridLine,
                            const std::vector<PuzzleWord>& words);

}  // namespace lexigrid::print
