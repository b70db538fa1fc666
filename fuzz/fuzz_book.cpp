// fuzz_book.cpp: any bytes as a book: the table stays in bounds, and removing an entry keeps the others.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzFolder.h"
#include "files/PuzzleBook.h"
#include "files/ReadResult.h"

using namespace lexigrid;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("FUZZ.SBK", data, size);
  GameState state;
  const std::int16_t result = ReadBook(state, "FUZZ.SBK");
  if (state.bookCount < 0 || state.bookCount > kMaxBookEntries) fuzz::Broken("book count");
  if (result != kFileRead) {
    if (result != kFileCorrupted || state.bookCount != 0) fuzz::Broken("corrupted book");
    return 0;
  }
  const std::vector<BookEntry> before(state.book.begin(), state.book.begin() + state.bookCount);
  const std::string removed = before.empty() ? std::string("NONE") : before.front().fileName;
  if (!RemoveFromBook(state, "FUZZ.SBK", removed)) fuzz::Broken("a readable book was not rewritten");
  GameState after;
  if (ReadBook(after, "FUZZ.SBK") != kFileRead) fuzz::Broken("the rewritten book does not read");
  std::vector<BookEntry> kept;
  for (const BookEntry& entry : before) {
    if (entry.fileName != removed) kept.push_back(entry);
  }
  if (std::vector<BookEntry>(after.book.begin(), after.book.begin() + after.bookCount) != kept) {
    fuzz::Broken("removing an entry changed the others");
  }
  return 0;
}
