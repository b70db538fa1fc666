// PuzzleBook.h: puzzle books (.BK) and the saved book (.SBK): reading, appending, pruning.
#pragma once

#include <cstdint>
#include <string>

#include "model/GameState.h"

namespace lexigrid {

// Reads the book into state.book and state.bookCount: kFileRead, kFileNotFound or kFileCorrupted.
std::int16_t ReadBook(GameState& state, const std::string& bookFileName);

// Adds an entry, creating the book with its two header lines when missing; an entry already
// listing fileName makes it write nothing. False only when the book is missing and cannot be created.
bool AppendToBook(GameState& state, const std::string& bookFileName, const std::string& title,
                  const std::string& fileName);

// Rewrites the book without the entries of fileName. False, changing nothing, when the
// book is missing or corrupted.
bool RemoveFromBook(GameState& state, const std::string& bookFileName, const std::string& fileName);

}  // namespace lexigrid
