// PuzzleBook.cpp: reading a book into the table, adding a saved puzzle, removing one.
#include "files/PuzzleBook.h"

#include "files/MakerLine.h"
#include "files/ReadResult.h"
#include "files/TextLineFile.h"

namespace lexigrid {

namespace {

constexpr std::size_t kTitleChars = 50;
constexpr std::size_t kFileNameChars = 11;

void WriteHeader(TextLineFile& file) {
  file.writeTextLine(kBookFileHeader);
  file.writeTextLine(kMakerLine);
}

// Passes over a read book's two header lines; the caller has just seen them match.
void SkipHeader(TextLineFile& file) {
  file.readTextLine(50);
  file.readTextLine(50);
}

// Whether any entry of the read book, beyond the table's 100 too, lists fileName. The
// game's own saves can make a saved book longer than the table, and a puzzle listed past
// the 100th entry must not be listed a second time.
bool BookLists(const std::string& bookFileName, const std::string& fileName) {
  TextLineFile file;
  file.openForReading(bookFileName);
  SkipHeader(file);
  bool listed = false;
  while (!listed && !file.atEnd()) {
    file.readTextLine(kTitleChars);
    listed = file.readTextLine(kFileNameChars) == fileName;
  }
  file.close();
  return listed;
}

}  // namespace

std::int16_t ReadBook(GameState& state, const std::string& bookFileName) {
  if (bookFileName.empty() || !ProbeFile(bookFileName)) return kFileNotFound;
  TextLineFile file;
  file.openForReading(bookFileName);
  state.bookCount = 0;
  if (file.readTextLine(50) != kBookFileHeader || file.readTextLine(50) != kMakerLine) {
    file.close();
    return kFileCorrupted;
  }
  // The table holds 100 entries; a longer book gives its first 100 and the rest is not read.
  // Entries beyond the count keep what earlier reads left in them.
  while (state.bookCount < kMaxBookEntries && !file.atEnd()) {
    BookEntry& entry = state.book[static_cast<std::size_t>(state.bookCount)];
    ++state.bookCount;
    entry.title = file.readTextLine(kTitleChars);
    entry.fileName = file.readTextLine(kFileNameChars);
  }
  file.close();
  return kFileRead;
}

bool AppendToBook(GameState& state, const std::string& bookFileName, const std::string& title,
                  const std::string& fileName) {
  const std::int16_t read = ReadBook(state, bookFileName);
  if (read == kFileNotFound) {
    // A new book is written whole beside the name and then put in its place, so a failure
    // never leaves an empty or headless saved book behind.
    if (!PrepareForReplacing(bookFileName)) return false;
    TextLineFile file;
    file.openForReplacing(bookFileName);
    WriteHeader(file);
    file.writeTextLine(title);
    file.writeTextLine(fileName);
    file.close();
    return true;
  }
  // A corrupted book has no entries here, so its new entry is appended unchecked.
  if (read == kFileRead && BookLists(bookFileName, fileName)) return true;
  TextLineFile file;
  file.openForAppending(bookFileName);
  file.writeTextLine(title);
  file.writeTextLine(fileName);
  file.close();
  return true;
}

bool RemoveFromBook(GameState& state, const std::string& bookFileName, const std::string& fileName) {
  if (ReadBook(state, bookFileName) != kFileRead) return false;
  if (!PrepareForReplacing(bookFileName)) return false;
  // The new book goes beside the old one, which it replaces only once it is wholly on disk.
  // Every entry is copied from the old file, those past the table's 100 as well, each cut to
  // the widths it is read with.
  TextLineFile source;
  source.openForReading(bookFileName);
  SkipHeader(source);
  TextLineFile file;
  file.openForReplacing(bookFileName);
  WriteHeader(file);
  while (!source.atEnd()) {
    const std::string title = source.readTextLine(kTitleChars);
    const std::string name = source.readTextLine(kFileNameChars);
    if (name == fileName) continue;
    file.writeTextLine(title);
    file.writeTextLine(name);
  }
  source.close();
  file.close();
  return true;
}

}  // namespace lexigrid
