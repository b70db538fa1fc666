// FileNameFromTitle.h: the puzzle file name a title suggests, kept unique in its book's folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lexigrid::studio {

// Puzzle files are named by at most 8 letters and digits, upper case, so that every game
// and file manager shows them whole.
inline constexpr std::size_t kSuggestedNameChars = 8;

// The title's letters A-Z and digits, upper-cased, cut to 8 ("Farm animals!" gives
// "FARMANIM"); "PUZZLE" when the title has none. When taken(name) is true, the name's end
// gives way to a number, 2 upwards ("FARMANI2", ... "FARMAN10"), until one is free.
std::string SuggestFileName(std::string_view title,
                            const std::function<bool(const std::string&)>& taken);

// True when name can be a puzzle's file name in a book: 1 to kBookFileNameChars (11) letters
// A-Z, a-z, digits, '_' or '-', as the book's field and the maker take it; names longer than
// the suggested eight are the teacher's own, and those of the bundled book.
bool IsUsableFileName(std::string_view name);

}  // namespace lexigrid::studio
