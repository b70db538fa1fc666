// BookEditor.cpp: reading a book with the game's reader and writing it back with one entry changed.
#include "tools/maker/BookEditor.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "files/FileBounds.h"
#include "files/PuzzleBook.h"
#include "files/TextLineFile.h"
#include "model/BookEntry.h"
#include "model/GameState.h"

namespace lexigrid::maker {

namespace {

// Reads the whole book with the game's own reader, decides whether the wanted entry may go in, and
// writes the book out again with it. ReadForEditing does all the refusing and hands back either a
// problem text or the entries. BookProblem keeps only the text, so a test made beforehand and the
// edit itself follow the same rules. A missing book gives neither problem nor entries, and
// PutBookEntry then writes it with a single entry.
struct BookRead {
  std::string problem;
  std::vector<BookEntry> entries;
};

BookRead ReadForEditing(const std::string& bookName, const std::string& fileName) {
  BookRead read;
  std::error_code error;
  if (!std::filesystem::exists(bookName, error)) return read;  // made afresh
  if (!ProbeFile(bookName)) {
    read.problem = "the book " + bookName + " cannot be written (read-only, or not a plain file)";
    return read;
  }
  // On failure file_size returns the largest uintmax_t, so the error test keeps a failed query
  // from being reported as an oversized book.
  if (std::filesystem::file_size(bookName, error) > std::uintmax_t{kMaxGameFileBytes} && !error) {
    read.problem = "the file " + bookName + " is larger than any puzzle book; the game calls it " +
                   "corrupted";
    return read;
  }
  std::optional<std::vector<BookEntry>> entries = ReadBookLines(bookName);
  if (!entries) {
    read.problem = "the file " + bookName + " is not a puzzle book (its two header lines differ)";
    return read;
  }
  read.entries = std::move(*entries);
  // The game shows a book's first 100 entries: a rewrite keeps every one, and a puzzle new to
  // a full book would never be shown.
  const std::size_t shown = kMaxBookEntries;
  if (read.entries.size() >= shown) {
    // A book of exactly 100 still takes a fileName it already lists, because that entry is
    // replaced and the count does not grow; with 101 even that is refused.
    bool listed = false;
    for (const BookEntry& entry : read.entries) listed = listed || entry.fileName == fileName;
    if (!listed || read.entries.size() > shown) {
      read.problem =
          "the book " + bookName + " already lists 100 puzzles, as many as the game shows";
    }
  }
  return read;
}

}  // namespace

std::string BookProblem(const std::string& bookName, const std::string& fileName) {
  return ReadForEditing(bookName, fileName).problem;
}

BookEdit PutBookEntry(const std::string& bookName, const std::string& title,
                      const std::string& fileName) {
  BookRead read = ReadForEditing(bookName, fileName);
  if (!read.problem.empty()) return {false, read.problem};
  std::vector<BookEntry> entries;
  // With entries A, B, A and fileName A the result is the new A, then B: the first match is
  // replaced, the second dropped, and nothing is added at the end.
  bool placed = false;
  for (const BookEntry& entry : read.entries) {
    if (entry.fileName != fileName) {
      entries.push_back(entry);
    } else if (!placed) {
      entries.push_back({title, fileName});
      placed = true;
    }
  }
  if (!placed) entries.push_back({title, fileName});

  TextLineFile file;
  file.openForReplacing(bookName);
  WriteBookLines(file, entries);
  file.close();
  return {true, {}};
}

}  // namespace lexigrid::maker
