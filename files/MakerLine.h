// MakerLine.h: the maker's line, the second line of every puzzle file, puzzle book and saved book.
#pragma once

#include <string_view>

namespace lexigrid {

inline constexpr std::string_view kMakerLine = "Copyright 2026 Lexigrid Team";
static_assert(kMakerLine.size() == 28);

inline constexpr std::string_view kPuzzleFileHeader = "Lexigrid v1.0 Puzzle File";
inline constexpr std::string_view kBookFileHeader = "Lexigrid v1.0 Puzzle Book File";

}  // namespace lexigrid
