// PuzzleNamesTest.cpp: a selection showing that starts no puzzle leaves the puzzle in play, and
// its names, as they were; Save then writes that puzzle under its own names.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"
#include "platform/WindowProbe.h"

namespace lexigrid::playtest {
namespace {

// Another puzzle's saved progress, which no Save of the puzzle in play may touch.
const std::string kFirstProgress = "7\r\n";

struct NoLoadShowing {
  const char* name;
  const char* puzzleBook;  // entry lines of LEXIGRID.BK
  int command;
  std::function<void(PlayTest&)> answers;  // after "Current puzzle will be lost!"
};

class PuzzleNamesTest : public PlayTest {
 public:
  // Plays CATS of "Pets" with "Small Start" saved before.
  void StartPets(const char* puzzleBookEntries) {
    OpenFreshWindow();
    WriteTwoPuzzleBook();
    WriteFile("LEXIGRID.SBK", BookFileText("Small Start\r\nFIRST\r\n"));
    WriteFile("FIRST.SPZ", kFirstProgress);
    std::remove("SECOND.SPZ");
    OpenPuzzle(1);
    DragCells(0, 0, 3, 0);
    ASSERT_TRUE(state->unsavedProgress);
    WriteFile("LEXIGRID.BK", BookFileText(puzzleBookEntries));
  }
  void Delete(platform::Window& dialog) {
    platform::Dispatch(dialog,
                       platform::Message{.msg = platform::Msg::Command, .id = ids::kDelete});
  }
};

TEST_F(PuzzleNamesTest, AShowingThatLoadsNothingKeepsThePuzzleInPlayAndItsNames) {
  const char* kBoth = "Small Start\r\nFIRST\r\nPets\r\nSECOND\r\n";
  const NoLoadShowing kCases[] = {
      {"Open, another puzzle picked, Cancel", kBoth, ids::kOpen,
       [](PlayTest& t) { t.Answer(PickRowThenEnd(0, platform::kIdCancel)); }},
      {"Open on an empty book, Ok", "", ids::kOpen,
       [](PlayTest& t) { t.Answer(EndWith(platform::kIdOk)); }},
      {"Restore, a saved puzzle picked, Cancel", kBoth, ids::kRestore,
       [](PlayTest& t) { t.Answer(PickRowThenEnd(0, platform::kIdCancel)); }},
      {"Restore, the saved puzzle deleted, Ok", kBoth, ids::kRestore,
       [this](PlayTest& t) {
         t.Answer([this](platform::Window& dialog) {
           Delete(dialog);
           EndWith(platform::kIdOk)(dialog);
         });
         t.Answer(EndWith(platform::kIdOk));  // "Delete saved puzzle?"
         t.Answer(EndWith(platform::kIdOk));  // "Puzzle has been deleted!"
       }},
  };
  for (const NoLoadShowing& c : kCases) {
    SCOPED_TRACE(c.name);
    StartPets(c.puzzleBook);
    Answer(EndWith(platform::kIdOk));  // "Current puzzle will be lost!"
    c.answers(*this);
    Command(c.command);
    EXPECT_TRUE(AllAnswered());
    EXPECT_EQ("SECOND", state->currentFileName);
    EXPECT_EQ("Pets", state->currentTitle);
    EXPECT_TRUE(state->puzzleActive);
    EXPECT_EQ(1, state->foundCount);
    EXPECT_EQ(std::vector<std::string>({"DOGS", "ANT"}), Entries(*state->wordList));

    Answer(EndWith(platform::kIdOk));  // "Puzzle has been saved!"
    Command(ids::kSave);
    EXPECT_EQ("dialog NOTE: Puzzle has been saved!", Log().back());
    EXPECT_EQ(kFirstProgress, ReadFile("FIRST.SPZ"));
    EXPECT_NE(std::string::npos, ReadFile("SECOND.SPZ").find("\r\n0\r\n300\r\n345\r\n1\r\n"));
    EXPECT_NE(std::string::npos, ReadFile("LEXIGRID.SBK").find("Pets\r\nSECOND\r\n"));
  }
}

TEST_F(PuzzleNamesTest, CancellingTheLossWarningChangesNothing) {
  for (int command : {ids::kOpen, ids::kRestore}) {
    SCOPED_TRACE(command);
    StartPets("Small Start\r\nFIRST\r\n");
    Answer(EndWith(platform::kIdCancel));
    ClearLog();
    Command(command);
    EXPECT_EQ(std::vector<std::string>({"beep 32", "dialog WARNING: Current puzzle will be lost!"}),
              Log());
    EXPECT_EQ(1, state->foundCount);
    EXPECT_TRUE(state->unsavedProgress);
  }
}

TEST_F(PlayTest, OpenOnAnEmptyBookLoadsNothing) {
  // A puzzle was chosen before; an empty book must not bring it back from its start.
  WriteTwoPuzzleBook();
  OpenPuzzle(1);
  DragCells(0, 0, 3, 0);
  Answer(EndWith(platform::kIdOk));  // the progress is saved
  Command(ids::kSave);
  WriteFile("LEXIGRID.BK", BookFileText(""));
  Answer([](platform::Window& dialog) {
    EXPECT_EQ(0, dialog.listBox(ids::kTitleList).count());
    EndWith(platform::kIdOk)(dialog);
  });
  ClearLog();
  Command(ids::kOpen);
  EXPECT_EQ(std::vector<std::string>({"dialog Select a Puzzle"}), Log());
  EXPECT_FALSE(state->selectionValid);
  EXPECT_TRUE(state->puzzleActive);
  EXPECT_EQ(1, state->foundCount);
  EXPECT_EQ(2, state->wordsLeft);

  // With no puzzle ever chosen, no "Puzzle file not found!" either.
  OpenFreshWindow();
  Answer(EndWith(platform::kIdOk));
  Command(ids::kOpen);
  EXPECT_EQ(std::vector<std::string>({"dialog Select a Puzzle"}), Log());
  EXPECT_FALSE(state->puzzleActive);
}

}  // namespace
}  // namespace lexigrid::playtest
