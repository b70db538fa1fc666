// fuzz_save.cpp: a Save into any saved book with any one system call failing (the book's
// probe, the trial file, a write, the sync, a rename...): it says "saved" and Restore offers
// every entry it offered before plus the new one, or both files keep their bytes.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BookFile.h"
#include "FaultySystem.h"
#include "FuzzFolder.h"
#include "files/FatalFileError.h"
#include "files/MakerLine.h"
#include "files/PuzzleBook.h"
#include "files/PuzzleSave.h"
#include "files/ReadResult.h"

using namespace lexigrid;
using testing::FaultySystem;
using testing::SysCall;
using testing::SysFault;

namespace {

std::vector<BookEntry> Offered(const std::string& name) {
  GameState state;
  if (ReadBook(state, name) != kFileRead) return {};
  return {state.book.begin(), state.book.begin() + state.bookCount};
}

std::optional<std::string> BytesIfThere(const std::string& name) {
  if (!std::filesystem::exists(name)) return std::nullopt;
  return fuzz::FileBytes(name);
}

}  // namespace

// Input: a byte choosing the puzzle saved (bit 7: no saved book yet, bit 6: no progress file
// yet), a byte choosing the failing call (0: none), a byte for which call of that kind fails,
// a byte for how (an error number or a short write), then the saved book.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::uint8_t pick = data[0];
  fuzz::WriteInput("LEXIGRID.SBK", data + 4, size - 4);
  if ((pick & 0x80) != 0) std::remove("LEXIGRID.SBK");
  if ((pick & 0x40) == 0) {
    fuzz::AddInput("CATS.SPZ", reinterpret_cast<const std::uint8_t*>("3\r\n"), 3);
  }
  const std::optional<std::string> bookBefore = BytesIfThere("LEXIGRID.SBK");
  const std::optional<std::string> progressBefore = BytesIfThere("CATS.SPZ");
  const std::vector<BookEntry> offeredBefore =
      bookBefore ? Offered("LEXIGRID.SBK") : std::vector<BookEntry>{};

  GameState state;
  state.currentTitle = "Cats";
  state.currentFileName = "CATS";
  if ((pick & 0x3f) % 2 == 1 && !offeredBefore.empty())
    state.currentFileName = offeredBefore[(pick >> 1) % offeredBefore.size()].fileName;
  state.elapsedSeconds = 95;

  static const int kErrors[] = {EIO, EACCES, EMFILE, ENOSPC, EINTR, EROFS, 0};
  std::optional<SysFault> fault;
  if (data[1] % 12 != 0) {
    fault = SysFault{static_cast<SysCall>(data[1] % 12 - 1), 1 + data[2] % 24,
                     kErrors[data[3] % (sizeof kErrors / sizeof kErrors[0])]};
  }
  bool saved = false;
  bool fatal = false;
  {
    std::optional<FaultySystem> system;
    if (fault) system.emplace(*fault);
    try {
      saved = SavePuzzle(state, "CATS.SPZ", "LEXIGRID.SBK");
    } catch (const FatalFileError&) {
      fatal = true;
    }
  }
  if (fatal && !fault) fuzz::Broken("a fatal error with nothing failing");
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename();
    if (name != "CATS.SPZ" && name != "LEXIGRID.SBK" && name.rfind(".lexigrid-", 0) != 0)
      fuzz::Broken("a save left a file under another name");
  }
  if (!saved) {
    if (BytesIfThere("LEXIGRID.SBK") != bookBefore) fuzz::Broken("a refused save changed the book");
    if (BytesIfThere("CATS.SPZ") != progressBefore)
      fuzz::Broken("a refused save changed the progress file");
    return 0;
  }
  if (BytesIfThere("CATS.SPZ") != std::optional<std::string>("95\r\n"))
    fuzz::Broken("a save reported as done did not write the progress");
  std::vector<BookEntry> expected = offeredBefore;
  if (std::none_of(expected.begin(), expected.end(),
                   [&](const BookEntry& e) { return e.fileName == state.currentFileName; })) {
    expected.push_back({state.currentTitle, state.currentFileName});
  }
  if (Offered("LEXIGRID.SBK") != expected)
    fuzz::Broken("Restore does not offer what it offered before and the saved puzzle");
  if (bookBefore) {
    // Every entry the file held, past the table's 100 too, is kept.
    const std::optional<std::vector<BookEntry>> every = fuzz::EveryBookEntry("LEXIGRID.SBK");
    const std::optional<std::vector<BookEntry>> everyBefore = [&] {
      fuzz::AddInput("BEFORE.SBK", reinterpret_cast<const std::uint8_t*>(bookBefore->data()),
                     bookBefore->size());
      auto entries = fuzz::EveryBookEntry("BEFORE.SBK");
      std::remove("BEFORE.SBK");
      return entries;
    }();
    if (!every || !everyBefore || every->size() < everyBefore->size() ||
        !std::equal(everyBefore->begin(), everyBefore->end(), every->begin())) {
      fuzz::Broken("the saved book lost or changed an entry");
    }
  }
  return 0;
}
