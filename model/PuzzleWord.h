// PuzzleWord.h: one word record of a puzzle file, its four fields kept as read.
#pragma once

#include <string>

namespace lexigrid {

struct PuzzleWord {
  std::string text;       // at most 50 characters: the word as the player sees it
  std::string start;      // at most 4 characters: decimal cell number of the first letter
  std::string end;        // at most 4 characters: decimal cell number of the last letter
  std::string direction;  // at most 4 characters: the DirectionCode in decimal
  friend bool operator==(const PuzzleWord&, const PuzzleWord&) = default;
};

}  // namespace lexigrid
