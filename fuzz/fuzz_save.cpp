// fuzz_save.cpp: a save into any saved book, the disk perhaps filling up: the entry is offered
// exactly once, or the book keeps its bytes.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BookFile.h"
#include "FuzzFolder.h"
#include "files/FatalFileError.h"
#include "files/FileSystemSeam.h"
#include "files/MakerLine.h"
#include "files/PuzzleBook.h"
#include "files/ReadResult.h"

using namespace lexigrid;

namespace {

// Bytes the disk still takes; a write beyond them is cut short, then refused.
std::size_t gDiskRoom = 0;

ssize_t FillingDiskWrite(int fd, const void* bytes, std::size_t count) {
  if (gDiskRoom == 0) {
    errno = ENOSPC;
    return -1;
  }
  const std::size_t taken = std::min(count, gDiskRoom);
  gDiskRoom -= taken;
  return ::write(fd, bytes, taken);
}

bool OnlyTheBookIsLeft(bool bookExpected) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename());
  return bookExpected ? names == std::vector<std::string>{"FUZZ.SBK"} : names.empty();
}

std::string Lines(const std::string& a, const std::string& b) { return a + "\r\n" + b + "\r\n"; }

}  // namespace

// Input: one byte choosing the file name saved (bit 7: no saved book yet), one byte for the
// room left on the disk (0: room for everything, else that many 7-byte steps), then the book.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t pick = data[0];
  const std::uint8_t room = data[1];
  fuzz::WriteInput("FUZZ.SBK", data + 2, size - 2);
  const bool missing = (pick & 0x80) != 0;
  if (missing) std::remove("FUZZ.SBK");

  std::optional<std::vector<BookEntry>> before;
  std::string bytesBefore;
  if (!missing) {
    before = fuzz::EveryBookEntry("FUZZ.SBK");
    bytesBefore = *fuzz::FileBytes("FUZZ.SBK");
  }
  std::string fileName = "CATS";
  if ((pick & 0x7f) % 3 == 1 && before && !before->empty()) {
    fileName = (*before)[static_cast<std::size_t>(pick >> 2) % before->size()].fileName;
  } else if ((pick & 0x7f) % 3 == 2) {
    fileName = "ABCDEFGHIJK";
  }
  const std::string title = "Cats";

  GameState state;
  bool saved = false;
  const FileWriteCall previous =
      room != 0 ? SwapFileWriteCall(&FillingDiskWrite) : CurrentFileWriteCall();
  gDiskRoom = std::size_t{room} * 7;
  try {
    saved = AppendToBook(state, "FUZZ.SBK", title, fileName);
  } catch (const FatalFileError& e) {
    SwapFileWriteCall(previous);
    if (room == 0 || e.errorNumber() != 101) fuzz::Broken("a fatal error with room on the disk");
    if (!OnlyTheBookIsLeft(!missing))
      fuzz::Broken("a full disk left a file behind, or took the book");
    if (!missing && fuzz::FileBytes("FUZZ.SBK") != bytesBefore)
      fuzz::Broken("a full disk changed the book");
    return 0;
  }
  SwapFileWriteCall(previous);

  if (missing) {
    if (!saved ||
        fuzz::FileBytes("FUZZ.SBK") !=
            Lines(std::string(kBookFileHeader), std::string(kMakerLine)) + Lines(title, fileName)) {
      fuzz::Broken("the first save did not write the header and the entry");
    }
    return 0;
  }
  const std::size_t offered = before ? std::min<std::size_t>(before->size(), kMaxBookEntries) : 0;
  const bool listed =
      before && std::any_of(before->begin(), before->begin() + static_cast<std::ptrdiff_t>(offered),
                            [&](const BookEntry& e) { return e.fileName == fileName; });
  if (!saved) {
    if (fuzz::FileBytes("FUZZ.SBK") != bytesBefore) fuzz::Broken("a refused save changed the book");
    if (before && !listed && before->size() < static_cast<std::size_t>(kMaxBookEntries)) {
      fuzz::Broken("a save the book could keep was refused");
    }
    return 0;
  }
  if (!before) fuzz::Broken("a save into a book with a damaged header reported success");
  if (!OnlyTheBookIsLeft(true)) fuzz::Broken("a save left a file behind");
  if (listed) {
    if (fuzz::FileBytes("FUZZ.SBK") != bytesBefore)
      fuzz::Broken("a puzzle already listed was written again");
    return 0;
  }
  std::vector<BookEntry> expected = *before;
  expected.push_back({title, fileName});
  if (fuzz::EveryBookEntry("FUZZ.SBK") != expected)
    fuzz::Broken("the saved book lost or changed an entry");
  // A book in the form the game writes gains exactly the entry's two lines.
  std::string written = Lines(std::string(kBookFileHeader), std::string(kMakerLine));
  for (const BookEntry& e : *before) written += Lines(e.title, e.fileName);
  if (written == bytesBefore &&
      fuzz::FileBytes("FUZZ.SBK") != bytesBefore + Lines(title, fileName)) {
    fuzz::Broken("a good book did not simply gain the entry");
  }
  GameState after;
  if (ReadBook(after, "FUZZ.SBK") != kFileRead) fuzz::Broken("the saved book does not read");
  if (std::count_if(after.book.begin(), after.book.begin() + after.bookCount,
                    [&](const BookEntry& e) {
                      return e == BookEntry{title, fileName};
                    }) < 1) {
    fuzz::Broken("restore would not offer the saved puzzle");
  }
  if (std::count_if(after.book.begin(), after.book.begin() + after.bookCount,
                    [&](const BookEntry& e) { return e.fileName == fileName; }) != 1) {
    fuzz::Broken("the saved puzzle is offered more than once");
  }
  return 0;
}
