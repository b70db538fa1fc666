// WordList.h: the words of a puzzle as the player sees them and as the grid holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexigrid::maker {

inline constexpr std::size_t kMaxShownChars = 50;
inline constexpr std::size_t kMinLetters = 3;
inline constexpr std::size_t kMaxLetters = 15;
inline constexpr std::size_t kMaxWords = 100;

struct MakerWord {
  std::string shown;    // as given, outer blanks trimmed: 1..50 characters
  std::string letters;  // its letters A-Z, upper-cased: 3..15 of them
  friend bool operator==(const MakerWord&, const MakerWord&) = default;
};

struct WordListResult {
  std::vector<MakerWord> words;       // in the order given; complete only when refusals is empty
  std::vector<std::string> refusals;  // one clear sentence per refused word, naming it
};

// The letters of a shown text: spaces and hyphens dropped, a-z upper-cased. Empty when the
// text holds anything else (digits, other letters, punctuation).
std::string GridLetters(std::string_view shown);

// Turns given texts into words, refusing texts that cannot be written in A-Z, that are too
// long or too short, duplicates (also read backward), and a word that stands inside another
// word of the list but reads more than once inside it, forward or backward (ANA in BANANA),
// since each word must be readable in the grid exactly once. Any other word inside another
// is kept: it is placed on the outer word's cells. With refusePairs false only each word on
// its own is checked: a pool that --pick draws from, whose picks keep such pairs apart.
WordListResult MakeWordList(const std::vector<std::string>& given, bool refusePairs = true);

// The lines of a word file: one word a line, each ended by LF, CR LF or CR; blank lines and
// lines starting with '#' are skipped; a UTF-8 byte-order mark before the first is dropped.
std::vector<std::string> WordFileLines(std::string_view content);

}  // namespace lexigrid::maker
