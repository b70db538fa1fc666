// PuzzleCheck.h: what a publisher checks in a puzzle file before shipping it.
#pragma once

#include <string>
#include <vector>

#include "tools/maker/BlockedWords.h"

namespace lexigrid::maker {

inline constexpr int kCheckClean = 0;
inline constexpr int kCheckProblems = 1;
inline constexpr int kCheckUnreadable = 2;

struct CheckReport {
  int status = kCheckClean;           // kCheckClean, kCheckProblems or kCheckUnreadable
  std::vector<std::string> problems;  // one line each, naming the file and the record
};

// Reads the puzzle file at path with the game's line rules and reports: the two header
// lines, a letter line of exactly 225 letters A-Z, 1 to 100 word records of four whole
// lines, fields within the widths the game reads, cell numbers 1..225 and direction codes
// 1..4, start and end on one line of the code's orientation with the start at the ring's
// end, the letters on that line spelling the word (forward or backward, its spaces and
// hyphens left out), each word readable exactly once in the grid, no word listed twice, and
// a word inside another word lying on that word's own cells, and no word of blocked readable
// in the grid outside the cells of one of the file's own words (each such reading named by
// its word, first cell and direction).
// A file the game cannot open (missing, or read-only, which the game counts as missing)
// gives kCheckUnreadable. Each problem line begins with shownAs, or path when it is empty,
// and ": ".
CheckReport CheckPuzzleFile(const std::string& path, const BlockedWords& blocked = NoBlockedWords(),
                            const std::string& shownAs = "");

}  // namespace lexigrid::maker
