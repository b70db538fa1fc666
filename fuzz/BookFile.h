// BookFile.h: every entry a book file holds, past the table's 100 too, for the book targets'
// checks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/BookEntry.h"

namespace lexigrid::fuzz {

// The entries of name read with the game's line rules (title cut to 50, file name to 11,
// the data ending at the first Ctrl-Z), or nullopt when its two header lines do not match.
// The file must exist.
std::optional<std::vector<BookEntry>> EveryBookEntry(const std::string& name);

// The whole file as bytes, or nullopt when it cannot be read.
std::optional<std::string> FileBytes(const std::string& name);

}  // namespace lexigrid::fuzz
