// BookEntry.h: one entry of a puzzle book or saved book.
#pragma once

#include <cstdint>
#include <string>

namespace lexigrid {

struct BookEntry {
  std::string title;     // at most 50 characters
  std::string fileName;  // at most 11 characters: base name of the puzzle's .PZ and .SPZ files
  friend bool operator==(const BookEntry&, const BookEntry&) = default;
};

// Which book was opened last.
enum class BookKind : std::int16_t { None = 0, PuzzleBook = 1, SavedBook = 2 };

}  // namespace lexigrid
