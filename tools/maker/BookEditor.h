// BookEditor.h: putting a puzzle's entry into a puzzle book, replacing an older entry in its place.
#pragma once

#include <string>

namespace lexigrid::maker {

struct BookEdit {
  bool ok = false;
  std::string error;  // when not ok: why the book was left as it was
};

// Lists title and fileName in the book bookName (a plain name of the current folder),
// creating it with its two header lines when missing. The first entry already listing
// fileName is replaced where it stands and any later ones for fileName are dropped, so the
// book's order stays put when a puzzle is made again; otherwise the entry goes at the end.
// The book is rewritten beside itself and put in place only when complete. A book that is
// read-only, not a book, or would list more than 100 puzzles is left alone (not ok).
// Raises FatalFileError when the disk refuses.
BookEdit PutBookEntry(const std::string& bookName, const std::string& title,
                      const std::string& fileName);

// Whether a book can be written: missing, or a readable book whose entries the game sees
// in full. Empty when so, otherwise why not.
std::string BookProblem(const std::string& bookName, const std::string& fileName);

}  // namespace lexigrid::maker
