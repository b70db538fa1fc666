// PuzzleSaveTest.cpp: a save with each of its system calls failed in turn leaves both files
// whole: saved, or as they were byte for byte, never a book emptied or a stray left for good.
#include "files/PuzzleSave.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "FaultySystem.h"
#include "FileFolderTest.h"
#include "files/MakerLine.h"
#include "files/PuzzleBook.h"
#include "files/ReadResult.h"

namespace lexigrid {
namespace {

using testing::FaultySystem;
using testing::SysCall;
using testing::SysFault;

class PuzzleSaveTest : public testing::FileFolderTest {};

const std::string kHeader =
    std::string(kBookFileHeader) + "\r\n" + std::string(kMakerLine) + "\r\n";

// The puzzle in play: CATS found at 95 seconds.
void InPlay(GameState& state) {
  state.currentTitle = "Cats";
  state.currentFileName = "CATS";
  state.elapsedSeconds = 95;
  state.foundCount = 1;
  state.found[0] = {0, 300, 345, 1};
}
const std::string kNewProgress = "95\r\n0\r\n300\r\n345\r\n1\r\n";

// The folder before a save: each file's bytes, or none.
struct Before {
  const char* name;
  std::optional<std::string> book;      // LEXIGRID.SBK
  std::optional<std::string> progress;  // CATS.SPZ
};

// clang-format off
const Before kBefores[] = {
    {"the first save", std::nullopt, std::nullopt},
    {"a new entry in a book of two, over progress left by a deleted entry",
     kHeader + "Dogs\r\nDOGS\r\nBirds\r\nBIRDS\r\n", "3\r\n"},
    {"a puzzle saved before", kHeader + "Dogs\r\nDOGS\r\nCats\r\nCATS\r\n", "7\r\n"},
};
// clang-format on

void Lay(const Before& before) {
  for (const std::string& name : testsupport::SortedNames(".")) std::remove(name.c_str());
  if (before.book) testsupport::WriteBytes("LEXIGRID.SBK", *before.book);
  if (before.progress) testsupport::WriteBytes("CATS.SPZ", *before.progress);
}

std::optional<std::string> BytesOf(const std::string& name) {
  if (!std::filesystem::exists(name)) return std::nullopt;
  return testsupport::ReadBytes(name);
}

std::vector<BookEntry> Offered(const std::string& name) {
  GameState state;
  if (ReadBook(state, name) != kFileRead) return {};
  return {state.book.begin(), state.book.begin() + state.bookCount};
}

// What Restore offered before the save, with CATS added once.
std::vector<BookEntry> OfferedAfterSave(const Before& before) {
  std::vector<BookEntry> entries;
  if (before.book) {
    testsupport::WriteBytes("EXPECTED.SBK", *before.book);
    entries = Offered("EXPECTED.SBK");
    std::remove("EXPECTED.SBK");
  }
  if (std::none_of(entries.begin(), entries.end(),
                   [](const BookEntry& e) { return e.fileName == "CATS"; })) {
    entries.push_back({"Cats", "CATS"});
  }
  return entries;
}

bool IsStray(const std::string& name) { return name.rfind(".lexigrid-", 0) == 0; }

// Runs one save under fault; the outcome as text ("saved", "refused", "fatal N").
std::string SaveUnder(std::optional<SysFault> fault, bool* hit = nullptr) {
  GameState state;
  InPlay(state);
  std::optional<FaultySystem> system;
  if (fault) {
    system.emplace(*fault);
  } else {
    system.emplace();
  }
  std::string outcome;
  try {
    outcome = SavePuzzle(state, "CATS.SPZ", "LEXIGRID.SBK") ? "saved" : "refused";
  } catch (const FatalFileError& e) {
    outcome = "fatal " + std::to_string(e.errorNumber());
  }
  if (hit != nullptr) *hit = system->hit();
  return outcome;
}

// Checks the folder after a save with the given outcome.
void ExpectWhole(const Before& before, const std::string& outcome, const std::string& label) {
  std::vector<std::string> strays;
  for (const std::string& name : testsupport::SortedNames(".")) {
    if (IsStray(name)) {
      strays.push_back(name);
    } else {
      EXPECT_TRUE(name == "CATS.SPZ" || name == "LEXIGRID.SBK") << label << ": left " << name;
    }
  }
  if (outcome == "saved") {
    EXPECT_EQ(kNewProgress, BytesOf("CATS.SPZ")) << label;
    EXPECT_EQ(OfferedAfterSave(before), Offered("LEXIGRID.SBK")) << label;
  } else {
    EXPECT_EQ(before.progress, BytesOf("CATS.SPZ")) << label;
    EXPECT_EQ(before.book, BytesOf("LEXIGRID.SBK")) << label;
  }
  // A stray is only ever a new file beside; the next save takes it away.
  if (!strays.empty()) {
    EXPECT_EQ("saved", SaveUnder(std::nullopt)) << label;
    for (const std::string& name : testsupport::SortedNames("."))
      EXPECT_FALSE(IsStray(name)) << label << ": the next save left " << name;
  }
}

TEST_F(PuzzleSaveTest, ACleanSaveWritesBothFiles) {
  for (const Before& before : kBefores) {
    Lay(before);
    EXPECT_EQ("saved", SaveUnder(std::nullopt)) << before.name;
    ExpectWhole(before, "saved", before.name);
  }
}

TEST_F(PuzzleSaveTest, EveryFailingCallLeavesBothFilesWholeOrAsTheyWere) {
  const SysCall kCalls[] = {SysCall::Open,   SysCall::Read,  SysCall::Write, SysCall::Close,
                            SysCall::Fsync,  SysCall::Fstat, SysCall::Stat,  SysCall::Fchmod,
                            SysCall::Rename, SysCall::Link,  SysCall::Unlink};
  for (const Before& before : kBefores) {
    Lay(before);
    std::map<SysCall, int> counts;
    {
      FaultySystem clean;
      GameState state;
      InPlay(state);
      ASSERT_TRUE(SavePuzzle(state, "CATS.SPZ", "LEXIGRID.SBK")) << before.name;
      for (const SysCall call : kCalls) counts[call] = clean.count(call);
    }
    for (const SysCall call : kCalls) {
      // ENOSPC stands for a full disk, EMFILE for no free handle, 0 for a short write.
      std::vector<int> errors = {EIO, EACCES};
      if (call == SysCall::Open) errors.push_back(EMFILE);
      if (call == SysCall::Write) errors = {ENOSPC, EIO, 0};
      for (int n = 1; n <= counts[call]; ++n) {
        for (const int error : errors) {
          Lay(before);
          std::ostringstream label;
          label << before.name << ": " << SysCallName(call) << " #" << n << " fails with " << error;
          bool hit = false;
          const std::string outcome = SaveUnder(SysFault{call, n, error}, &hit);
          EXPECT_TRUE(hit) << label.str();
          ExpectWhole(before, outcome, label.str() + " (" + outcome + ")");
        }
      }
    }
  }
}

TEST_F(PuzzleSaveTest, AnUnreadableBookIsRefusedNeverRewrittenEmpty) {
  // A saved book that exists but fails now (no free handle, a failing disk) says nothing
  // about its entries: the save is refused, not made fatal, and both files stay. The first
  // stat, open and close of a save are the book's probe; then it is opened, sized, read and
  // closed once.
  struct ReadStep {
    const char* name;
    SysCall call;
    int nth;
  };
  // clang-format off
  const ReadStep kSteps[] = {
      {"probe stat", SysCall::Stat, 1}, {"probe open", SysCall::Open, 1},
      {"probe close", SysCall::Close, 1}, {"open", SysCall::Open, 2},
      {"size", SysCall::Fstat, 1}, {"read", SysCall::Read, 1}, {"close", SysCall::Close, 2},
  };
  // clang-format on
  const Before& before = kBefores[1];
  for (const ReadStep& step : kSteps) {
    for (const int error : {EMFILE, EIO, EACCES, ENOSPC}) {
      Lay(before);
      const std::string label = std::string(step.name) + " fails with " + std::to_string(error);
      const std::string outcome = SaveUnder(SysFault{step.call, step.nth, error});
      EXPECT_EQ("refused", outcome) << label;
      ExpectWhole(before, outcome, label);
    }
  }
}

TEST_F(PuzzleSaveTest, InterruptedCallsAreMadeAgain) {
  for (const SysCall call : {SysCall::Open, SysCall::Read, SysCall::Write}) {
    const Before& before = kBefores[1];
    Lay(before);
    EXPECT_EQ("saved", SaveUnder(SysFault{call, 2, EINTR})) << SysCallName(call);
    ExpectWhole(before, "saved", SysCallName(call));
  }
}

TEST_F(PuzzleSaveTest, EveryNewFileIsOnTheDiskBeforeItTakesItsName) {
  for (const Before& before : kBefores) {
    Lay(before);
    FaultySystem system;
    GameState state;
    InPlay(state);
    ASSERT_TRUE(SavePuzzle(state, "CATS.SPZ", "LEXIGRID.SBK"));
    std::map<std::string, std::string> nameOfFd;
    std::map<std::string, bool> synced;
    int renames = 0;
    for (const std::string& line : system.log()) {
      std::istringstream words(line);
      std::string call, a, b, arrow;
      words >> call >> a >> b >> arrow;
      if (call == "open") nameOfFd[arrow] = a;
      if (call == "write") synced[nameOfFd[a]] = false;
      if (call == "fsync") synced[nameOfFd[a]] = true;
      if (call == "rename") {
        ++renames;
        EXPECT_TRUE(synced[a]) << before.name << ": " << a << " renamed before fsync";
      }
    }
    EXPECT_GE(renames, 1) << before.name;
  }
}

TEST_F(PuzzleSaveTest, StraysOfAKilledSaveGoAtTheNextSave) {
  // A writer that is gone (4194305 lies above Linux's largest process number) and this
  // process's own are strays; a live writer's file (process 1) and names not of this form
  // are left alone.
  testsupport::WriteBytes(".lexigrid-4194305-abcdef.tmp", "half a book");
  testsupport::WriteBytes(".lexigrid-" + std::to_string(::getpid()) + "-zzzzzz.tmp", "");
  testsupport::WriteBytes(".lexigrid-1-keepme.tmp", "init's own");
  testsupport::WriteBytes(".lexigrid-notes.tmp", "not ours");
  EXPECT_EQ("saved", SaveUnder(std::nullopt));
  EXPECT_EQ((std::vector<std::string>{".lexigrid-1-keepme.tmp", ".lexigrid-notes.tmp", "CATS.SPZ",
                                      "LEXIGRID.SBK"}),
            testsupport::SortedNames("."));
}

}  // namespace
}  // namespace lexigrid
