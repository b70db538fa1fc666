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
// the first Ctrl-Z. No value when the header lines differ or the file is larger than any
// book (FileBounds.h). The caller has probed the file; a refusal of the disk raises
// FatalFileError.
std::optional<std::vector<BookEntry>> ReadBookLines(const std::string& bookFileName);

// The book's line writer: the two header lines, then each entry's title and file name, to a
// file open for writing.
void WriteBookLines(TextLineFile& file, const std::vector<BookEntry>& entries);

// Reads the book into state.book and state.bookCount: kFileRead, kFileNotFound or kFileCorrupted.
std::int16_t ReadBook(GameState& state, const std::string& bookFileName);

// What adding an entry to a book would do.
struct BookEntryPlan {
  bool accepted = false;  // false: the book cannot take the entry and is left alone
  // The book to write, ending with the new entry; none when it already lists the file.
  std::optional<std::vector<BookEntry>> rewrite;
};

// AppendToBook's reading half: reads the book as ReadBook does (the table and count are
// left as ReadBook leaves them) and decides. Refused: an empty name, a book that exists but
// cannot be read (only a book the system reports missing is made afresh), damaged header
// lines, 100 entries without fileName among them.
BookEntryPlan PlanBookEntry(GameState& state, const std::string& bookFileName,
                            const std::string& title, const std::string& fileName);

// Adds an entry, creating the book with its two header lines when missing; an entry among
// the first 100 already listing fileName makes it write nothing and give true. The book is
// written anew beside its name and renamed over it, so a failure leaves it as it was.
// False, the book untouched, when it cannot be created or replaced, when it exists but
// cannot be read, when its header lines are damaged, and when it already holds 100 entries
// without fileName among the first 100.
bool AppendToBook(GameState& state, const std::string& bookFileName, const std::string& title,
                  const std::string& fileName);

// Rewrites the book without the entries of fileName. False, changing nothing, when the
// book is missing or corrupted.
bool RemoveFromBook(GameState& state, const std::string& bookFileName, const std::string& fileName);

}  // namespace lexigrid
