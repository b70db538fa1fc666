// AccessibilityTest.cpp: what a screen reader finds in the main window and its dialogs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "tests/ui/play/PlayFixture.h"
#include "platform/WindowProbe.h"

namespace lexigrid::playtest {
namespace {

// A null interface reads as "(none)", which differs from the empty string of an element that
// exists without a name, so a failed lookup shows up as a mismatch in the expectation and not as a
// crash.
std::string Text(QAccessibleInterface* iface, QAccessible::Text t = QAccessible::Name) {
  return iface ? iface->text(t).toStdString() : std::string("(none)");
}

// The roles the game's windows use, as a screen reader names them.
std::string RoleName(QAccessibleInterface* iface) {
  if (!iface) return "(none)";
  switch (iface->role()) {
    case QAccessible::Window:
      return "window";
    case QAccessible::Dialog:
      return "dialog";
    case QAccessible::List:
      return "list";
    case QAccessible::Table:
      return "table";
    case QAccessible::Grouping:
      return "grouping";
    case QAccessible::Cell:
      return "cell";
    case QAccessible::StaticText:
      return "static";
    case QAccessible::Button:
      return "button";
    // "filler" stands for plain frames; the main window's test looks for exactly this word to
    // prove that no unnamed frame is exposed.
    case QAccessible::Client:
      return "filler";
    // Roles not listed above fall together here, so a control whose role changes to one of them
    // turns into "other ..." and no longer matches the wanted text.
    default:
      return "other";
  }
}

// Each test starts with the two-puzzle book written and the main window active, then drives the
// real widgets and reads the result back through Qt's accessibility interfaces. The interfaces
// belong to Qt's own cache, so the helpers hand out plain pointers that nobody here deletes.
class AccessibilityTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    WriteTwoPuzzleBook();
    Activate();
  }

  // ASSERT_TRUE leaves only this helper. A failure during SetUp keeps the test body from running,
  // but after a call from within a test the body goes on with the failure recorded.
  void Activate() {
    window->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
  }

  QAccessibleInterface* Main() const {
    return QAccessible::queryAccessibleInterface(window->widget());
  }
  QAccessibleInterface* Board() const {
    return QAccessible::queryAccessibleInterface(platform::ItemWidget(*window, ids::kBoardGrid));
  }
  // The main window's children, as "role name".
  std::vector<std::string> Children() const {
    // Needs a main window that has an interface; the caller asserts that Main() is not null first.
    // A child without a name gives its role and a trailing space, such as "list ".
    std::vector<std::string> children;
    QAccessibleInterface* main = Main();
    for (int i = 0; i < main->childCount(); ++i) {
      QAccessibleInterface* child = main->child(i);
      children.push_back(RoleName(child) + std::string(" ") + Text(child));
    }
    return children;
  }
};

TEST_F(AccessibilityTest, TheMainWindowIsAWindowOfNamedControlsWithoutTheHiddenStores) {
  QAccessibleInterface* main = Main();
  ASSERT_NE(nullptr, main);
  EXPECT_EQ(QAccessible::Window, main->role());
  EXPECT_EQ("Lexigrid v1.0", Text(main));
  const std::vector<std::string> children = Children();
  const std::vector<std::string> wanted = {"list Words",   "grouping Board",    "static Words",
                                           "static Timer", "static Time 00:00",   "button Open",
                                           "button Save",  "button Restore", "button Color",
                                           "button Fun",   "button Exit"};
  // This checks presence only: the order of the children is free and further ones are allowed,
  // within the limits of the checks below.
  for (const std::string& w : wanted) {
    EXPECT_NE(children.end(), std::find(children.begin(), children.end(), w)) << w;
  }
  // The whole string is compared, so "list " matches only a list without a name, while "list
  // Words" passes.
  for (const std::string& c : children) {
    EXPECT_NE("list ", c) << "a hidden store is in the tree";
    EXPECT_NE("filler ", c) << "a frame is in the tree";
  }
  // Here the match is by prefix, so a hidden list that did have a name would be counted too and
  // push the number past one.
  EXPECT_EQ(1, std::count_if(children.begin(), children.end(),
                             [](const std::string& c) { return c.rfind("list", 0) == 0; }));
}

TEST_F(AccessibilityTest, TheBoardIsATableOfLettersNamedByThePuzzle) {
  QAccessibleInterface* board = Board();
  ASSERT_NE(nullptr, board);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(15, table->rowCount());
  EXPECT_EQ(15, table->columnCount());
  // 15 rows of 15 cells and nothing else: header cells, if exposed as children, would raise the
  // count.
  EXPECT_EQ(225, board->childCount());
  EXPECT_EQ("Board", Text(board));
  // The cells are there before a puzzle is opened, with empty names; "(none)" here would mean the
  // cell itself was missing.
  EXPECT_EQ("", Text(table->cellAt(0, 0))) << "no letters without a puzzle";

  OpenPuzzle(1);
  EXPECT_EQ("Pets", Text(board));
  struct Letter {
    int row, column;
    const char* name;
  };
  for (const Letter& l :
       {Letter{0, 0, "C"}, {0, 3, "S"}, {2, 5, "D"}, {8, 8, "T"}, {14, 14, "B"}}) {
    QAccessibleInterface* cell = table->cellAt(l.row, l.column);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(QAccessible::Cell, cell->role());
    EXPECT_EQ(l.name, Text(cell)) << l.row << "," << l.column;
    EXPECT_EQ(l.row, cell->tableCellInterface()->rowIndex());
    EXPECT_EQ(l.column, cell->tableCellInterface()->columnIndex());
    // Children are numbered row by row: row 2, column 5 is child 2 * 15 + 5 = 35, and row 14,
    // column 14 is the last, 224. The pointers are compared, so both routes must lead to the same
    // cell object, not to two equal ones.
    EXPECT_EQ(cell, board->child(l.row * 15 + l.column));
    EXPECT_EQ(l.row * 15 + l.column, board->indexOfChild(cell));
    EXPECT_EQ(board, cell->parent());
  }
  EXPECT_EQ("Pets", Text(QAccessible::queryAccessibleInterface(
                        platform::ItemWidget(*window, ids::kPuzzleTitle))));
}

TEST_F(AccessibilityTest, TheFocusedCellFollowsTheCursorAndTheAnchorIsSelected) {
  OpenPuzzle(1);
  // Keyboard focus exists only in an active window, and QApplication::focusWidget() is null
  // without it, so the window is made active again once the puzzle is open.
  Activate();
  // Starting from the word list gives a state in which the board lacks focus, and puts the board
  // one Tab away.
  platform::ItemWidget(*window, ids::kWordList)->setFocus(Qt::OtherFocusReason);
  QAccessibleTableInterface* table = Board()->tableInterface();
  EXPECT_FALSE(table->cellAt(0, 0)->state().focused) << "the board has no focus yet";
  EXPECT_EQ(nullptr, Board()->focusChild());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
  EXPECT_EQ(table->cellAt(0, 0), Board()->focusChild());

  // The moves add up, each starting where the last one ended: (0, 0), Right to (0, 1), Down to (1,
  // 1), End to the last column of that same row, (1, 14). Changing the order changes the expected
  // cells.
  const struct {
    Qt::Key key;
    int row, column;
    const char* name;
  } moves[] = {{Qt::Key_Right, 0, 1, "A"}, {Qt::Key_Down, 1, 1, "T"}, {Qt::Key_End, 1, 14, "K"}};
  for (const auto& m : moves) {
    QTest::keyClick(QApplication::focusWidget(), m.key);
    QAccessibleInterface* focused = Board()->focusChild();
    ASSERT_NE(nullptr, focused) << m.name;
    EXPECT_EQ(m.row, focused->tableCellInterface()->rowIndex());
    EXPECT_EQ(m.column, focused->tableCellInterface()->columnIndex());
    EXPECT_EQ(m.name, Text(focused));
    EXPECT_TRUE(table->cellAt(m.row, m.column)->state().focused) << m.name;
    EXPECT_FALSE(table->cellAt(0, 0)->state().focused) << m.name;
  }

  // The cursor still stands on (1, 14) from the last move, so Space sets the anchor there and
  // Escape takes it away again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(table->cellAt(1, 14)->state().selected);
  EXPECT_EQ(1, table->selectedCellCount());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(table->cellAt(1, 14)->state().selected);
  EXPECT_EQ(0, table->selectedCellCount());
}

TEST_F(AccessibilityTest, AFoundWordIsToldInItsCellsDescriptions) {
  OpenPuzzle(1);
  // The arguments are column before row: the drag runs up column 5 from row 5 to row 2, against
  // the reading direction, and must still find the word.
  DragCells(5, 5, 5, 2);  // DOGS, from its last letter
  QAccessibleTableInterface* table = Board()->tableInterface();
  for (int row = 2; row <= 5; ++row) {
    EXPECT_EQ("in DOGS, found", Text(table->cellAt(row, 5), QAccessible::Description)) << row;
  }
  // The cells directly above and below the word must stay without a description, which pins both
  // ends of the marked run.
  EXPECT_EQ("", Text(table->cellAt(1, 5), QAccessible::Description));
  EXPECT_EQ("", Text(table->cellAt(6, 5), QAccessible::Description));
}

// Open and Restore share their caption; the description and the list's name tell them apart,
// and Tab runs over the buttons as they stand on the screen.
TEST_F(AccessibilityTest, OpenAndRestoreAreToldApartAndTabFollowsTheScreen) {
  // Written before Restore is chosen, so that its dialog has one entry, "Alpha", to show in its
  // first row.
  WriteFile("LEXIGRID.SBK", BookFileText("Alpha\r\nALPHA\r\n"));
  struct Seen {
    std::string caption, description, list, row;
    std::vector<std::string> tabs;
  };
  // Builds the handler that examines a dialog while it is open. It keeps a reference to the given
  // Seen, which therefore has to outlive the command that opens the dialog.
  const auto look = [](Seen& seen) {
    return [&seen](platform::Window& dialog) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog.widget());
      seen.caption = Text(iface);
      seen.description = Text(iface, QAccessible::Description);
      // Relies on the list having the focus when the dialog opens; the Tab round below starts from
      // it as well.
      QWidget* list = dialog.widget()->focusWidget();
      seen.list = Text(QAccessible::queryAccessibleInterface(list));
      seen.row = Text(
          QAccessible::queryAccessibleInterface(list)->tableInterface()->cellAt(0, 0));
      // Four steps go once round the Restore dialog, back to its list. The Open dialog has only
      // three stops, so the fourth step lands on "Ok" a second time.
      for (int i = 0; i < 4; ++i) {
        QTest::keyClick(dialog.widget()->focusWidget(), Qt::Key_Tab);
        seen.tabs.push_back(
            Text(QAccessible::queryAccessibleInterface(dialog.widget()->focusWidget())));
      }
      // Comes last, since everything above reads the dialog while it is still open.
      EndWith(platform::kIdCancel)(dialog);
    };
  };
  Seen open, restore;
  // The handler has to be in place before the command that brings up the dialog; the results are
  // read once both commands have returned.
  Answer(look(open));
  Command(ids::kOpen);
  Answer(look(restore));
  Command(ids::kRestore);
  EXPECT_EQ("Select a Puzzle", open.caption);
  EXPECT_EQ("Select a Puzzle", restore.caption);
  EXPECT_EQ("Lists the puzzles of the book: open one.", open.description);
  EXPECT_EQ("Lists the saved puzzles: restore one, or delete it.", restore.description);
  EXPECT_EQ("Puzzles", open.list);
  EXPECT_EQ("Saved puzzles", restore.list);
  EXPECT_EQ("Alpha", restore.row);
  EXPECT_EQ((std::vector<std::string>{"Ok", "Cancel", "Puzzles", "Ok"}), open.tabs);
  EXPECT_EQ((std::vector<std::string>{"Ok", "Delete", "Cancel", "Saved puzzles"}), restore.tabs);
}

// The clock reads as the time whenever asked, whatever it shows by then.
TEST_F(AccessibilityTest, TheClockReadsAsTheTime) {
  QAccessibleInterface* clock =
      QAccessible::queryAccessibleInterface(platform::ItemWidget(*window, ids::kClock));
  EXPECT_EQ("Time 00:00", Text(clock));
  // The interface fetched earlier is kept on purpose: it must work out its name from the present
  // text, not from the one it had when first asked.
  window->setItemText(ids::kClock, "01:23");
  EXPECT_EQ("Time 01:23", Text(clock));
  EXPECT_EQ("01:23", window->itemText(ids::kClock)) << "the screen shows the time alone";
}

TEST_F(AccessibilityTest, ADialogIsADialogNamedByItsCaptionWithItsTexts) {
  std::string role;
  std::string name;
  std::vector<std::string> texts;
  Answer([&](platform::Window& dialog) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog.widget());
    role = RoleName(iface);
    name = Text(iface);
    for (int i = 0; i < iface->childCount(); ++i) texts.push_back(Text(iface->child(i)));
    EndWith(platform::kIdOk)(dialog);
  });
  Command(ids::kFun);
  EXPECT_EQ("dialog", role);
  // Without this, an empty name and an empty caption would agree in the next check.
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(name, Dialogs().at(0).caption);
  EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Ok")) << "its button";
  // One of the two is the button, so at least one other child has to be exposed besides it.
  EXPECT_GE(texts.size(), 2u) << "its texts";
}

}  // namespace
}  // namespace lexigrid::playtest
