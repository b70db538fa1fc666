// PuzzleBook.cpp: reading a book into the table, adding a saved puzzle, removing one.
#include "files/PuzzleBook.h"

#include <algorithm>
#include <vector>

#include "files/FileBounds.h"
#include "files/FileHeader.h"
#include "files/MakerLine.h"
#include "files/ReadResult.h"
#include "files/TextLineFile.h"

namespace lexigrid {

std::optional<std::vector<BookEntry>> ReadBookLines(const std::string& bookFileName) {
  TextLineFile file;
  file.openForReading(bookFileName);
  if (file.largerThan(kMaxGameFileBytes) || !ReadFileHeader(file, kBookFileHeader)) {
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

namespace {

// ReadBook's steps after the probe, on the lines read: the table gets the first 100 entries
// (a longer book gives no more), entries beyond the count keeping what earlier reads left in
// them; a book whose header lines differ leaves the count 0.
std::int16_t FillTable(GameState& state, const std::optional<std::vector<BookEntry>>& entries) {
  state.bookCount = 0;
  if (!entries) return kFileCorrupted;
  const std::size_t count = std::min<std::size_t>(entries->size(), kMaxBookEntries);
  std::copy_n(entries->begin(), count, state.book.begin());
  state.bookCount = static_cast<std::int16_t>(count);
  return kFileRead;
}

}  // namespace

std::int16_t ReadBook(GameState& state, const std::string& bookFileName) {
  if (bookFileName.empty() || !ProbeFile(bookFileName)) return kFileNotFound;
  return FillTable(state, ReadBookLines(bookFileName));
}

BookEntryPlan PlanBookEntry(GameState& state, const std::string& bookFileName,
                            const std::string& title, const std::string& fileName) {
  BookEntryPlan plan;
  if (bookFileName.empty()) return plan;
  std::vector<BookEntry> entries;
  if (!ProbeFile(bookFileName)) {
    // Only a book the system says is not there is made afresh. One that exists but cannot be
    // opened now (no free handle, a failing disk, no rights) is not an empty book: writing
    // the entry alone would drop every other saved game.
    if (!FileIsMissing(bookFileName)) return plan;
  } else {
    std::optional<std::vector<BookEntry>> lines = ReadBookLines(bookFileName);
    // A book whose header does not read would take the entry where no restore can see it.
    if (FillTable(state, lines) != kFileRead) return plan;
    entries = std::move(*lines);
    // Restore offers the table's first 100 entries: a puzzle listed there is saved already,
    // and one that would stand past them could never be restored.
    const std::size_t offered = std::min<std::size_t>(entries.size(), kMaxBookEntries);
    const auto end = entries.begin() + static_cast<std::ptrdiff_t>(offered);
    if (std::any_of(entries.begin(), end,
                    [&](const BookEntry& e) { return e.fileName == fileName; })) {
      plan.accepted = true;
      return plan;
    }
    if (entries.size() >= static_cast<std::size_t>(kMaxBookEntries)) return plan;
  }
  // The whole book is written again, its readable entries and then the new one, so the new
  // entry starts on a line of its own even when the old data ended inside a line.
  entries.push_back({title, fileName});
  plan.accepted = true;
  plan.rewrite = std::move(entries);
  return plan;
}

bool AppendToBook(GameState& state, const std::string& bookFileName, const std::string& title,
                  const std::string& fileName) {
  const BookEntryPlan plan = PlanBookEntry(state, bookFileName, title, fileName);
  if (!plan.accepted) return false;
  if (!plan.rewrite) return true;
  if (!PrepareForReplacing(bookFileName)) return false;
  ReplaceBook(bookFileName, *plan.rewrite);
  return true;
}

bool RemoveFromBook(GameState& state, const std::string& bookFileName,
                    const std::string& fileName) {
  if (bookFileName.empty() || !ProbeFile(bookFileName)) return false;
  std::optional<std::vector<BookEntry>> entries = ReadBookLines(bookFileName);
  if (FillTable(state, entries) != kFileRead) return false;
  if (!PrepareForReplacing(bookFileName)) return false;
  std::erase_if(*entries, [&](const BookEntry& e) { return e.fileName == fileName; });
  ReplaceBook(bookFileName, *entries);
  return true;
}

}  // namespace lexigrid
