// PuzzleBook.h: puzzle books (.BK) and the saved book (.SBK): reading, appending, pruning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/TextLineFile.h"
#include "model/GameState.h"

namespace lexigrid {

// The book's line reader: every entry of a book whose two header lines match, those past
// the table's 100 too, each cut to the widths it is read with (50 and 11); the data end at
// the first Ctrl-Z. No value when the header lines differ. The caller has probed the file;
// a refusal of the disk raises FatalFileError.
std::optional<std::vector<BookEntry>> ReadBookLines(const std::string& bookFileName);

// The book's line writer: the two header lines, then each entry's title and file name, to a
// file open for writing.
void WriteBookLines(TextLineFile& file, const std::vector<BookEntry>& entries);

// Reads the book into state.book and state.bookCount: kFileRead, kFileNotFound or kFileCorrupted.
std::int16_t ReadBook(GameState& state, const std::string& bookFileName);

// Adds an entry, creating the book with its two header lines when missing; an entry among
// the first 100 already listing fileName makes it write nothing and give true. The book is
// written anew beside its name and renamed over it, so a failure leaves it as it was.
// False, the book untouched, when it cannot be created or replaced, when its header lines
// are damaged, and when it already holds 100 entries without fileName among the first 100.
bool AppendToBook(GameState& state, const std::string& bookFileName, const std::string& title,
                  const std::string& fileName);

// Rewrites the book without the entries of fileName. False, changing nothing, when the
// book is missing or corrupted.
bool RemoveFromBook(GameState& state, const std::string& bookFileName, const std::string& fileName);

}  // namespace lexigrid
