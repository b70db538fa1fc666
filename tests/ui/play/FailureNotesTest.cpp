// FailureNotesTest.cpp: what the player is told when a book, a puzzle or a saved game fails.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

// A corrupted file differs from its header by one trailing blank.
const std::string kCorruptBook = "Lexigrid v1.0 Puzzle Book File \r\n";

struct LoadFailure {
  const char* name;
  std::function<void()> files;
  int command;     // ids::kOpen or ids::kRestore
  bool picksARow;  // the book is read, so the selection dialog comes first
  std::string note;
};

TEST_F(PlayTest, LoadFailuresAreToldAndLeaveNoPuzzleActive) {
  const LoadFailure kCases[] = {
      {"book missing", [] {}, ids::kOpen, false, "Puzzle Book not found!"},
      {"book corrupted", [] { WriteFile("LEXIGRID.BK", kCorruptBook); }, ids::kOpen, false,
       "Puzzle Book has been corrupted!"},
      {"puzzle file missing", [] { WriteFile("LEXIGRID.BK", BookFileText("Gone\r\nGONE\r\n")); },
       ids::kOpen, true, "Puzzle file not found!"},
      {"puzzle file corrupted",
       [] {
         WriteFile("LEXIGRID.BK", BookFileText("Bent\r\nBENT\r\n"));
         WriteFile("BENT.PZ", "Lexigrid v1.0 Puzzle File\r\nsomebody else's maker line!\r\n");
       },
       ids::kOpen, true, "Puzzle file has been corrupted!"},
      {"saved book missing", [] {}, ids::kRestore, false, "Puzzle Book not found!"},
      {"saved book corrupted", [] { WriteFile("LEXIGRID.SBK", kCorruptBook); }, ids::kRestore,
       false, "Puzzle Book has been corrupted!"},
  };
  for (const LoadFailure& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenFreshWindow();
    for (const char* name : {"LEXIGRID.BK", "LEXIGRID.SBK"}) std::remove(name);
    c.files();
    if (c.picksARow) Answer(PickRowThenEnd(0, platform::kIdOk));
    Answer(EndWith(platform::kIdOk));
    Command(c.command);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ("dialog ERROR: " + c.note, Log().back());
    EXPECT_EQ("beep 32", Log()[Log().size() - 2]);
    EXPECT_FALSE(state->puzzleActive);
    EXPECT_FALSE(state->loadOk);
    EXPECT_EQ(0, state->wordList->count());
    EXPECT_EQ(0, state->letterStore->count());
  }
}

TEST_F(PlayTest, FailedLoadAfterAPuzzleLeavesTheClockStoppedAtZero) {
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  window->setItemText(ids::kClock, "00:42");
  std::remove("FIRST.PZ");
  Answer(PickRowThenEnd(0, platform::kIdOk));
  Answer(EndWith(platform::kIdOk));  // "Puzzle file not found!"
  Command(ids::kOpen);
  EXPECT_EQ("dialog ERROR: Puzzle file not found!", Log().back());
  EXPECT_FALSE(window->timerRunning(1));
  EXPECT_EQ("00:00", window->itemText(ids::kClock));
  EXPECT_FALSE(state->puzzleActive);
  EXPECT_EQ("", window->itemText(ids::kPuzzleTitle));
}

TEST_F(PlayTest, RestoreWithoutItsProgressFileKeepsThePuzzleFromTheStart) {
  WriteTwoPuzzleBook();
  WriteFile("LEXIGRID.SBK", BookFileText("Pets\r\nSECOND\r\n"));
  state->elapsedSeconds = 500;  // left by a puzzle played before
  Answer(PickRowThenEnd(0, platform::kIdOk));
  Answer(EndWith(platform::kIdOk));
  Command(ids::kRestore);
  EXPECT_EQ("dialog ERROR: Puzzle file not found!", Log().back());
  EXPECT_TRUE(state->puzzleActive);
  EXPECT_EQ(0, state->foundCount);
  EXPECT_EQ(3, state->wordsLeft);
  EXPECT_EQ(3, state->wordList->count());
  // From zero (a tick may have come while the note was open), not from the earlier count.
  EXPECT_LE(state->elapsedSeconds, 1);
  EXPECT_TRUE(window->timerRunning(1));
}

struct WrongProgress {
  const char* name;
  std::string bytes;
};

// Pets holds CATS (cells 300 to 345, direction 1), DOGS (377 to 380, 3) and ANT (396 to 428, 2).
TEST_F(PlayTest, RestoreOfProgressNamingTheWrongRowsKeepsThePuzzleFromTheStart) {
  const WrongProgress kCases[] = {
      {"a count and a cut index", "1234\r\n1"},
      {"an empty line after the last record", "95\r\n0\r\n300\r\n345\r\n1\r\n\r\n"},
      {"cut inside the last record", "95\r\n0\r\n300\r\n345\r\n1\r\n0\r\n377\r\n38"},
      {"an index past the list", "95\r\n3\r\n300\r\n345\r\n1\r\n"},
      {"another row's cells", "95\r\n1\r\n300\r\n345\r\n1\r\n"},
      {"a row found twice", "95\r\n0\r\n300\r\n345\r\n1\r\n0\r\n300\r\n345\r\n1\r\n"},
      // Numbers that do not read: the game goes on, as for any other damaged record.
      {"a damaged clock count", "9x5\r\n0\r\n300\r\n345\r\n1\r\n"},
      {"a damaged cell number", "95\r\n0\r\n3O0\r\n345\r\n1\r\n"},
  };
  for (const WrongProgress& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenFreshWindow();
    WriteTwoPuzzleBook();
    OpenPuzzle(1);
    const std::vector<platform::Colour> fresh = Pixels(BoardFrame());
    WriteFile("LEXIGRID.SBK", BookFileText("Pets\r\nSECOND\r\n"));
    WriteFile("SECOND.SPZ", c.bytes);
    Answer(PickRowThenEnd(0, platform::kIdOk));
    Answer(EndWith(platform::kIdOk));
    ClearLog();
    Command(ids::kRestore);
    EXPECT_EQ(std::vector<std::string>({"dialog Select a Puzzle", "beep 32",
                                        "dialog ERROR: Puzzle file has been corrupted!"}),
              Log());
    EXPECT_TRUE(state->puzzleActive);
    EXPECT_FALSE(state->unsavedProgress);
    EXPECT_EQ(0, state->foundCount);
    EXPECT_EQ(3, state->wordsLeft);
    EXPECT_EQ(0, state->wordList->selectedIndex());
    EXPECT_EQ(std::vector<std::string>({"CATS", "DOGS", "ANT"}), Entries(*state->wordList));
    // From zero (a tick may have come while the note was open), not from the file's count.
    EXPECT_LE(state->elapsedSeconds, 1);
    EXPECT_TRUE(window->timerRunning(1));
    EXPECT_TRUE(fresh == Pixels(BoardFrame())) << "a ring was drawn";
    EXPECT_EQ(c.bytes, ReadFile("SECOND.SPZ"));
  }
}

struct SaveFailure {
  const char* name;
  const char* readOnlyFile;
};

TEST_F(PlayTest, SaveThatCannotWriteIsToldAndKeepsTheProgressUnsaved) {
  const SaveFailure kCases[] = {
      {"progress file read-only", "SECOND.SPZ"},
      {"saved book read-only", "LEXIGRID.SBK"},
  };
  for (const SaveFailure& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenFreshWindow();
    for (const char* name : {"SECOND.SPZ", "LEXIGRID.SBK"}) {
      chmod(name, 0644);
      std::remove(name);
    }
    WriteTwoPuzzleBook();
    OpenPuzzle(1);
    DragCells(0, 0, 3, 0);
    ASSERT_TRUE(state->unsavedProgress);
    WriteFile(c.readOnlyFile, c.readOnlyFile == std::string("LEXIGRID.SBK")
                                  ? BookFileText("Small Start\r\nFIRST\r\n")
                                  : std::string("3\r\n"));
    // No write permission bit at all: read-only for every user, root included.
    ASSERT_EQ(0, chmod(c.readOnlyFile, 0444));
    const std::string kept = ReadFile(c.readOnlyFile);
    Answer(EndWith(platform::kIdOk));
    ClearLog();
    Command(ids::kSave);
    EXPECT_EQ(std::vector<std::string>({"beep 32", "dialog ERROR: Unable to save puzzle!"}), Log());
    EXPECT_TRUE(state->unsavedProgress);
    EXPECT_EQ(kept, ReadFile(c.readOnlyFile));
    chmod(c.readOnlyFile, 0644);
  }
}

}  // namespace
}  // namespace lexigrid::playtest
