// BookEditor.cpp: reading a book with the game's reader and writing it back with one entry changed.
#include "tools/maker/BookEditor.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "files/FileHeader.h"
#include "files/MakerLine.h"
#include "files/PuzzleBook.h"
#include "files/ReadResult.h"
#include "files/TextLineFile.h"
#include "model/BookEntry.h"
#include "model/GameState.h"

namespace lexigrid::maker {

namespace {

struct BookRead {
  std::string problem;
  std::vector<BookEntry> entries;
};

// True when the book holds data after its first 100 entries, which the game never reads
// and a rewrite from the game's table would lose.
bool HasMoreThanTheGameReads(const std::string& bookName) {
  TextLineFile file;
  file.openForReading(bookName);
  SkipFileHeader(file);
  for (int entry = 0; entry < kMaxBookEntries; ++entry) {
    file.readTextLine(kBookTitleChars);
    file.readTextLine(kBookFileNameChars);
  }
  const bool more = !file.atEnd();
  file.close();
  return more;
}

BookRead ReadForEditing(const std::string& bookName, const std::string& fileName) {
  BookRead read;
  std::error_code error;
  if (!std::filesystem::exists(bookName, error)) return read;  // made afresh
  GameState state;
  const std::int16_t result = ReadBook(state, bookName);
  if (result == kFileNotFound) {
    read.problem = "the book " + bookName + " cannot be written (read-only, or not a plain file)";
    return read;
  }
  if (result == kFileCorrupted) {
    read.problem = "the file " + bookName + " is not a puzzle book (its two header lines differ)";
    return read;
  }
  read.entries.assign(state.book.begin(), state.book.begin() + state.bookCount);
  if (state.bookCount == kMaxBookEntries) {
    bool listed = false;
    for (const BookEntry& entry : read.entries) listed = listed || entry.fileName == fileName;
    if (!listed || HasMoreThanTheGameReads(bookName)) {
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
  WriteFileHeader(file, kBookFileHeader);
  for (const BookEntry& entry : entries) {
    file.writeTextLine(entry.title);
    file.writeTextLine(entry.fileName);
  }
  file.close();
  return {true, {}};
}

}  // namespace lexigrid::maker
