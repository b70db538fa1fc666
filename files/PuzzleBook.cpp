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
  if (ReadBook(state, bookFileName) == kFileNotFound) {
    if (!CreateEmptyFile(bookFileName)) return false;
    TextLineFile file;
    file.openForAppending(bookFileName);
    WriteHeader(file);
    file.close();
  } else {
    // A corrupted book has no entries here, so its new entry is appended unchecked.
    for (std::int16_t i = 0; i < state.bookCount; ++i) {
      if (state.book[static_cast<std::size_t>(i)].fileName == fileName) return true;
    }
  }
  TextLineFile file;
  file.openForAppending(bookFileName);
  file.writeTextLine(title);
  file.writeTextLine(fileName);
  file.close();
  return true;
}

bool RemoveFromBook(GameState& state, const std::string& bookFileName, const std::string& fileName) {
  if (ReadBook(state, bookFileName) != kFileRead) return false;
  // The new book goes beside the old one, which it replaces only once it is wholly on disk.
  TextLineFile file;
  file.openForReplacing(bookFileName);
  WriteHeader(file);
  for (std::int16_t i = 0; i < state.bookCount; ++i) {
    const BookEntry& entry = state.book[static_cast<std::size_t>(i)];
    if (entry.fileName == fileName) continue;
    file.writeTextLine(entry.title);
    file.writeTextLine(entry.fileName);
  }
  file.close();
  return true;
}

}  // namespace lexigrid
