// fuzz_book.cpp: any bytes as a book: the table stays in bounds, and removing an entry keeps every
// other one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "BookFile.h"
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
  // The table is the file's first 100 entries; removal must keep those past them as well.
  const std::vector<BookEntry> before = *fuzz::EveryBookEntry("FUZZ.SBK");
  const std::size_t offered = std::min<std::size_t>(before.size(), kMaxBookEntries);
  if (static_cast<std::size_t>(state.bookCount) != offered ||
      !std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(offered),
                  state.book.begin())) {
    fuzz::Broken("the table is not the book's first entries");
  }
  const std::string removed =
      before.empty() ? std::string("NONE") : before[size % before.size()].fileName;
  if (!RemoveFromBook(state, "FUZZ.SBK", removed))
    fuzz::Broken("a readable book was not rewritten");
  GameState after;
  if (ReadBook(after, "FUZZ.SBK") != kFileRead) fuzz::Broken("the rewritten book does not read");
  std::vector<BookEntry> kept = before;
  std::erase_if(kept, [&](const BookEntry& e) { return e.fileName == removed; });
  if (fuzz::EveryBookEntry("FUZZ.SBK") != kept)
    fuzz::Broken("removing an entry changed the others");
  return 0;
}
