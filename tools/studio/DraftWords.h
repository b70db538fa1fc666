// DraftWords.h: the Words field's lines as the maker's word list, and each problem with its line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/BlockedWords.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/WordList.h"

namespace lexigrid::studio {

// One problem in the maker's own words, and the line of the field it concerns.
struct WordProblem {
  std::string text;
  int line = -1;  // 0-based line of the Words field; -1 when it concerns the list as a whole
  friend bool operator==(const WordProblem&, const WordProblem&) = default;
};

struct DraftWords {
  std::vector<maker::MakerWord> words;  // ready for the maker only when problems is empty
  std::vector<WordProblem> problems;
  std::size_t count = 0;  // the words given, blank lines and '#' lines left out
};

// Reads the field's text, one word or phrase a line (LF, CR LF or CR). Blank lines and
// lines starting with '#' are skipped, as in a word file. With pick set and smaller than the
// list, the list is a pool the maker draws pick words from, so only each word on its own is
// checked. An empty list, a pick larger than the list and more than 100 words without a pick
// are problems of the whole list.
DraftWords ReadDraftWords(std::string_view text, std::optional<std::size_t> pick);

// The lines of the field that the problems of outcome (a failed making of draft) concern:
// the words left out, or the words the maker's problem names; with the maker's sentence and
// what to try at the draft's level (a harder level only below hard).
std::vector<WordProblem> OutcomeProblems(std::string_view text, const maker::MakeOutcome& outcome,
                                         std::size_t wanted, maker::Level level);

// The blocked readings a grid shows outside the list's own words (the maker's
// ShownBlockedReadings), each word once as a warning with no line of the field; cells gets
// each reading's grid indexes. A blocked word inside one of the teacher's words ("separate",
// "necessary") is theirs and is not among them: it is neither named nor shaded.
std::vector<WordProblem> BlockedWarnings(const std::vector<maker::BlockedReading>& shown,
                                         std::vector<int>& cells);

}  // namespace lexigrid::studio
