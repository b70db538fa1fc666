// FoundWord.h: the record of one found word.
#pragma once

#include <cstdint>

namespace lexigrid {

struct FoundWord {
  std::int16_t listIndex = 0;  // index in wordList at the moment it was found
  std::int16_t startCell = 0;  // CellId of the word's first letter, as the puzzle file gives it
  std::int16_t endCell = 0;    // CellId of the word's last letter
  std::int16_t direction = 0;  // DirectionCode 1..4 (a damaged progress file may hold others)
  friend bool operator==(const FoundWord&, const FoundWord&) = default;
};

}  // namespace lexigrid
