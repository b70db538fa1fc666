// PuzzleBook.cpp: reading a book into the table, adding a saved puzzle, removing one.
#include "files/PuzzleBook.h"

#include <algorithm>
#include <vector>

#include "files/FileHeader.h"
#include "files/MakerLine.h"
#include "files/ReadResult.h"
#include "files/TextLineFile.h"

namespace lexigrid {

std::optional<std::vector<BookEntry>> ReadBookLines(const std::string& bookFileName) {
  TextLineFile file;
  file.openForReading(bookFileName);
  if (!ReadFileHeader(file, kBookFileHeader)) {
    file.close();
    return std::nullopt;
  }
  std::vector<BookEntry> entries;
  while (!file.atEnd()) {
    BookEntry entry;
    entry.title = file.readTextLine(kBookTitleChars);
    entry.fileName = file.readTextLine(kBookFileNameChars);
    entries.push_back(std::move(entry));
  }
  file.close();
  return entries;
}

void WriteBookLines(TextLineFile& file, const std::vector<BookEntry>& entries) {
  WriteFileHeader(file, kBookFileHeader);
  for (const BookEntry& entry : entries) {
    file.writeTextLine(entry.title);
    file.writeTextLine(entry.fileName);
  }
}

namespace {

// Writes the book beside its name and puts it in place only once it is wholly on disk, so a
// failure leaves the old book (or no book) as it was, and a link is replaced, not followed.
// The caller has made PrepareForReplacing's probe.
void ReplaceBook(const std::string& bookFileName, const std::vector<BookEntry>& entries) {
  TextLineFile file;
  file.openForReplacing(bookFileName);
  WriteBookLines(file, entries);
  file.close();
}

}  // namespace

std::int16_t ReadBook(GameState& state, const std::string& bookFileName) {
  if (bookFileName.empty() || !ProbeFile(bookFileName)) return kFileNotFound;
  state.bookCount = 0;
  const std::optional<std::vector<BookEntry>> entries = ReadBookLines(bookFileName);
  if (!entries) return kFileCorrupted;
  // The table holds 100 entries; a longer book gives its first 100.
  // Entries beyond the count keep what earlier reads left in them.
  const std::size_t count = std::min<std::size_t>(entries->size(), kMaxBookEntries);
  std::copy_n(entries->begin(), count, state.book.begin());
  state.bookCount = static_cast<std::int16_t>(count);
  return kFileRead;
}

bool AppendToBook(GameState& state, const std::string& bookFileName, const std::string& title,
                  const std::string& fileName) {
  const std::int16_t read = ReadBook(state, bookFileName);
  // A book whose header does not read would take the entry where no restore can see it.
  if (read == kFileCorrupted) return false;
  std::vector<BookEntry> entries;
  if (read == kFileRead) {
    entries = *ReadBookLines(bookFileName);
    // Restore offers the table's first 100 entries: a puzzle listed there is saved already,
    // and one that would stand past them could never be restored.
    const std::size_t offered = std::min<std::size_t>(entries.size(), kMaxBookEntries);
    const auto end = entries.begin() + static_cast<std::ptrdiff_t>(offered);
    if (std::any_of(entries.begin(), end,
                    [&](const BookEntry& e) { return e.fileName == fileName; })) {
      return true;
    }
    if (entries.size() >= static_cast<std::size_t>(kMaxBookEntries)) return false;
  }
  if (!PrepareForReplacing(bookFileName)) return false;
  // The whole book is written again, its readable entries and then the new one, so the new
  // entry starts on a line of its own even when the old data ended inside a line.
  entries.push_back({title, fileName});
  ReplaceBook(bookFileName, entries);
  return true;
}

bool RemoveFromBook(GameState& state, const std::string& bookFileName,
                    const std::string& fileName) {
  if (ReadBook(state, bookFileName) != kFileRead) return false;
  if (!PrepareForReplacing(bookFileName)) return false;
  std::vector<BookEntry> entries = *ReadBookLines(bookFileName);
  std::erase_if(entries, [&](const BookEntry& e) { return e.fileName == fileName; });
  ReplaceBook(bookFileName, entries);
  return true;
}

}  // namespace lexigrid
