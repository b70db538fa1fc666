// BookEntry.h: one entry of a puzzle book or saved book.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lexigrid {

// A book's two lines per entry are read cut to these widths.
inline constexpr std::size_t kBookTitleChars = 50;
inline constexpr std::size_t kBookFileNameChars = 11;

struct BookEntry {
  std::string title;     // at most kBookTitleChars characters
  std::string fileName;  // at most kBookFileNameChars: base name of its .PZ and .SPZ files
  friend bool operator==(const BookEntry&, const BookEntry&) = default;
};

// Which book was opened last.
enum class BookKind : std::int16_t { None = 0, PuzzleBook = 1, SavedBook = 2 };

}  // namespace lexigrid
