// PuzzleWord.h: one word record of a puzzle file, its four fields kept as read.
#pragma once

#include <cstddef>
#include <string>

namespace lexigrid {

// A word record's lines are read cut to these widths: the word, then its three numbers.
inline constexpr std::size_t kWordTextChars = 50;
inline constexpr std::size_t kWordNumberChars = 4;

struct PuzzleWord {
  std::string text;       // at most kWordTextChars: the word as the player sees it
  std::string start;      // at most kWordNumberChars: decimal cell number of the first letter
  std::string end;        // at most kWordNumberChars: decimal cell number of the last letter
  std::string direction;  // at most kWordNumberChars: the DirectionCode in decimal
  friend bool operator==(const PuzzleWord&, const PuzzleWord&) = default;
};

}  // namespace lexigrid
