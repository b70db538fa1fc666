// MadePages.cpp: a made puzzle's word records in the file's own fields, handed to the print library.
#include "tools/studio/MadePages.h"

#include <vector>

#include "model/PuzzleWord.h"
#include "tools/print/PrintablePuzzle.h"

namespace lexigrid::studio {

print::PrintPuzzle PrintPuzzleOf(const std::string& title, const maker::MadePuzzle& puzzle) {
  std::vector<PuzzleWord> words;
  for (const maker::MadeWord& word : puzzle.words) {
    words.push_back({word.shown, std::to_string(word.ring.startCell),
                     std::to_string(word.ring.endCell), std::to_string(word.ring.direction)});
  }
  return print::MakePrintPuzzle(title, puzzle.letterLine, words);
}

}  // namespace lexigrid::studio
