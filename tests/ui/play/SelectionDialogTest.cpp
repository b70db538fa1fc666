// SelectionDialogTest.cpp: the title list and the hidden file-name list move together, by
// keyboard as by mouse, and Delete keeps them and the saved book in agreement.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include <string>
#include <vector>

#include "platform/ListBox.h"
#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"
#include "platform/WindowProbe.h"

namespace lexigrid::playtest {
namespace {

// Drives the puzzle selection dialog through lambdas queued with Answer, which run once Command
// opens the dialog and check its lists, the names held in state and the book file while it is
// still up. Answers are spent in the order they were queued, so those for the questions a Delete
// raises are queued after the dialog's own, though they are used while it is still running. Each
// lambda ends its dialog through EndWith as its last step. Rows copies a list box into a vector so
// that contents and order compare in one check.
std::vector<std::string> Rows(platform::ListBox list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(list.text(i));
  return rows;
}

// Sends the command straight to the dialog; the questions it raises are answered before this
// returns, so callers can check the result on the next line.
void PressDelete(platform::Window& dialog) {
  platform::Dispatch(dialog, platform::Message{.msg = platform::Msg::Command, .id = 8});
}

// Title and file name alternate, one per line, so these six lines are three entries.
const char* const kThreeSaved = "Alpha\r\nALPHA\r\nBravo\r\nBRAVO\r\nCharlie\r\nCHARLIE\r\n";

TEST_F(PlayTest, ArrowKeysInTheTitleListPickLikeTheMouse) {
  WriteTwoPuzzleBook();
  Answer([this](platform::Window& dialog) {
    EXPECT_EQ(std::vector<std::string>({"Small Start", "Pets"}),
              Rows(dialog.listBox(ids::kTitleList)));
    EXPECT_EQ(std::vector<std::string>({"FIRST", "SECOND"}),
              Rows(dialog.listBox(ids::kFileNameList)));
    EXPECT_FALSE(dialog.itemVisible(ids::kFileNameList));
    // The first row's name is already held before any key is pressed, so the change to SECOND
    // below comes from the Down key alone.
    EXPECT_EQ("FIRST", state->currentFileName);
    QTest::keyClick(dialog.listBox(ids::kTitleList).control(), Qt::Key_Down);
    EXPECT_EQ(1, dialog.listBox(ids::kFileNameList).selectedIndex());
    EXPECT_EQ("SECOND", state->currentFileName);
    EXPECT_EQ("Pets", state->currentTitle);
    EndWith(platform::kIdOk)(dialog);
  });
  Command(ids::kOpen);
  EXPECT_TRUE(state->puzzleActive);
  EXPECT_EQ("Pets", window->itemText(ids::kPuzzleTitle));
}

TEST_F(PlayTest, EachDeleteRemovesTheHighlightedRowFromTheListsAndTheSavedBook) {
  WriteFile("LEXIGRID.SBK", BookFileText(kThreeSaved));
  Answer([this](platform::Window& dialog) {
    platform::ListBox titles = dialog.listBox(ids::kTitleList);
    platform::ListBox fileNames = dialog.listBox(ids::kFileNameList);
    // Moving the highlight and then sending the change message together stand for a pick; the
    // Delete that follows removes Bravo, not the first row.
    titles.select(1);
    platform::Dispatch(dialog, platform::Message{.msg = platform::Msg::Command,
                                                 .id = ids::kTitleList,
                                                 .code = platform::kListSelChange});
    PressDelete(dialog);
    EXPECT_EQ(std::vector<std::string>({"Alpha", "Charlie"}), Rows(titles));
    EXPECT_EQ(std::vector<std::string>({"ALPHA", "CHARLIE"}), Rows(fileNames));
    // The highlight returns to the top, not to Charlie, which moved up into row 1; the next Delete
    // therefore takes Alpha and leaves Charlie.
    EXPECT_EQ(0, titles.selectedIndex());
    EXPECT_EQ(0, fileNames.selectedIndex());
    // The held names follow the highlight, so the next Delete acts on the row shown.
    EXPECT_EQ("ALPHA", state->currentFileName);
    EXPECT_EQ("Alpha", state->currentTitle);
    EXPECT_EQ(BookFileText("Alpha\r\nALPHA\r\nCharlie\r\nCHARLIE\r\n"), ReadFile("LEXIGRID.SBK"));

    PressDelete(dialog);
    EXPECT_EQ(std::vector<std::string>({"Charlie"}), Rows(titles));
    EXPECT_EQ(std::vector<std::string>({"CHARLIE"}), Rows(fileNames));
    EXPECT_EQ(BookFileText("Charlie\r\nCHARLIE\r\n"), ReadFile("LEXIGRID.SBK"));
    EXPECT_EQ(1, state->bookCount);

    PressDelete(dialog);
    EXPECT_EQ(0, titles.count());
    EXPECT_EQ(BookFileText(""), ReadFile("LEXIGRID.SBK"));
    EXPECT_EQ(0, state->bookCount);
    PressDelete(dialog);  // an empty list: nothing is asked
    EndWith(platform::kIdOk)(dialog);
  });
  // Three deletions use two answers each, six in all, which leaves none for the fourth press on
  // the empty list.
  for (int i = 0; i < 3; ++i) {
    Answer(EndWith(platform::kIdOk));  // "Delete saved puzzle?"
    Answer(EndWith(platform::kIdOk));  // "Puzzle has been deleted!"
  }
  Command(ids::kRestore);
  // Entry 0 comes before the first deletion, whose question and notice, each with its beep, fill
  // entries 1 to 4.
  EXPECT_EQ(std::vector<std::string>({"beep 32", "dialog WARNING: Delete saved puzzle?", "beep 0",
                                      "dialog NOTE: Puzzle has been deleted!"}),
            std::vector<std::string>(Log().begin() + 1, Log().begin() + 5));
  // The dialog was ended with Ok, yet an emptied list leaves no valid selection to restore.
  EXPECT_FALSE(state->selectionValid);
  EXPECT_FALSE(state->puzzleActive);  // nothing restored after a deletion
}

TEST_F(PlayTest, DeleteOfANameListedTwiceRemovesBothRowsAsFromTheSavedBook) {
  // Saves never list a puzzle twice, but a saved book edited by hand may.
  WriteFile("LEXIGRID.SBK", BookFileText("Alpha\r\nALPHA\r\nBravo\r\nBRAVO\r\nAgain\r\nALPHA\r\n"));
  // Deletion goes by file name: with ALPHA highlighted in row 0, rows 0 and 2 both go although
  // their titles differ, so the count falls from 3 to 1 after a single question.
  Answer([this](platform::Window& dialog) {
    PressDelete(dialog);
    EXPECT_EQ(std::vector<std::string>({"Bravo"}), Rows(dialog.listBox(ids::kTitleList)));
    EXPECT_EQ(std::vector<std::string>({"BRAVO"}), Rows(dialog.listBox(ids::kFileNameList)));
    EXPECT_EQ(BookFileText("Bravo\r\nBRAVO\r\n"), ReadFile("LEXIGRID.SBK"));
    EXPECT_EQ(1, state->bookCount);
    EndWith(platform::kIdCancel)(dialog);
  });
  Answer(EndWith(platform::kIdOk));  // "Delete saved puzzle?"
  Answer(EndWith(platform::kIdOk));  // "Puzzle has been deleted!"
  Command(ids::kRestore);
}

TEST_F(PlayTest, DeleteAnsweredWithCancelKeepsEverything) {
  WriteFile("LEXIGRID.SBK", BookFileText(kThreeSaved));
  Answer([this](platform::Window& dialog) {
    PressDelete(dialog);
    EXPECT_EQ(3, dialog.listBox(ids::kTitleList).count());
    EXPECT_EQ(BookFileText(kThreeSaved), ReadFile("LEXIGRID.SBK"));
    EXPECT_TRUE(state->selectionValid);
    EndWith(platform::kIdCancel)(dialog);
  });
  // One answer is enough here, since a refused deletion shows no closing notice.
  Answer(EndWith(platform::kIdCancel));  // "Delete saved puzzle?"
  Command(ids::kRestore);
  EXPECT_EQ(3, state->bookCount);
}

}  // namespace
}  // namespace lexigrid::playtest
