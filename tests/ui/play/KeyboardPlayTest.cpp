// KeyboardPlayTest.cpp: playing from the keyboard alone: tab order, cursor, selection, shortcuts.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/BoardGeometry.h"
#include "platform/DeviceContext.h"
#include "platform/Messages.h"
#include "platform/PixelLines.h"
#include "tests/ui/play/PlayFixture.h"
#include "ui/BoardCursor.h"
#include "platform/WindowProbe.h"

namespace lexigrid::playtest {
namespace {

// Keys sent to whatever has the focus in the dialog, as a player at the keyboard answers it.
DialogAnswer Keys(std::vector<int> keys) {
  return [keys](platform::Window& dialog) {
    for (int key : keys) {
      QWidget* focus = dialog.widget()->focusWidget();
      ASSERT_NE(nullptr, focus) << dialog.caption();
      QTest::keyClick(focus, static_cast<Qt::Key>(key));
    }
  };
}

class KeyboardPlayTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    WriteTwoPuzzleBook();
    TestApp().setFocusCues(false);  // as a fresh run starts
    ActivateWindow();
  }

  void ActivateWindow() {
    window->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
  }

  QWidget* Focus() const { return QApplication::focusWidget(); }
  QWidget* Item(int id) const { return platform::ItemWidget(*window, id); }

  // One key on whatever has the focus.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = Focus();
    ASSERT_NE(nullptr, focus);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  }
  void Keys(std::initializer_list<int> keys) {
    for (int key : keys) Key(key);
  }

  // Opens "Pets" with Ctrl+O, answering the selection dialog from the keyboard, then tabs
  // from the word list to the board.
  void OpenPetsByKeyboard() {
    Answer(playtest::Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}));
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(state->puzzleActive);
    ASSERT_EQ("Pets", state->currentTitle);
    ActivateWindow();
    Item(ids::kWordList)->setFocus(Qt::OtherFocusReason);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Item(ids::kBoardGrid), Focus());
  }

  // The picture of the whole client area.
  std::vector<platform::Colour> Picture() {
    return Pixels(platform::Rect{0, 0, window->clientWidth(), window->clientHeight()});
  }

  // before with the outline of the cell (its two outermost rings of pixels) and the pixels of
  // the line a to b inverted once each (a pixel that both cover is inverted twice).
  std::vector<platform::Colour> WithMarks(
      std::vector<platform::Colour> before, int column, int row,
      std::optional<std::pair<platform::Point, platform::Point>> line) {
    const int width = window->clientWidth();
    const auto invert = [&](int x, int y) {
      auto& pixel = before[static_cast<std::size_t>(y * width + x)];
      pixel = platform::InvertedColour(pixel);
    };
    const Rect16 cell = CellRectangle(state->layout, column, row);
    for (int y = cell.top; y < cell.bottom; ++y) {
      for (int x = cell.left; x < cell.right; ++x) {
        const bool inside =
            x >= cell.left + 2 && x < cell.right - 2 && y >= cell.top + 2 && y < cell.bottom - 2;
        if (!inside) invert(x, y);
      }
    }
    if (line) platform::WalkLine(line->first, line->second, invert);
    return before;
  }
};

TEST(BoardCursorTest, KeysMoveOneCellAndStopAtTheEdges) {
  struct Case {
    const char* what;
    BoardCursor from;
    CursorKey key;
    bool control;
    BoardCursor to;
  };
  const Case cases[] = {
      // One cell along each arrow.
      {"left", {5, 7}, CursorKey::Left, false, {4, 7}},
      {"right", {5, 7}, CursorKey::Right, false, {6, 7}},
      {"up", {5, 7}, CursorKey::Up, false, {5, 6}},
      {"down", {5, 7}, CursorKey::Down, false, {5, 8}},
      // The edges hold.
      {"left edge", {0, 3}, CursorKey::Left, false, {0, 3}},
      {"right edge", {14, 3}, CursorKey::Right, false, {14, 3}},
      {"top edge", {3, 0}, CursorKey::Up, false, {3, 0}},
      {"bottom edge", {3, 14}, CursorKey::Down, false, {3, 14}},
      // Home and End within the row; with control, the board's corners.
      {"home", {9, 4}, CursorKey::Home, false, {0, 4}},
      {"end", {2, 4}, CursorKey::End, false, {14, 4}},
      {"ctrl home", {9, 4}, CursorKey::Home, true, {0, 0}},
      {"ctrl end", {2, 4}, CursorKey::End, true, {14, 14}},
  };
  for (const Case& c : cases) {
    const BoardCursor to = MoveCursor(c.from, c.key, c.control);
    EXPECT_EQ(c.to.column, to.column) << c.what;
    EXPECT_EQ(c.to.row, to.row) << c.what;
  }
}

TEST_F(KeyboardPlayTest, TabRunsFromTheWordListOverTheBoardToTheSixButtons) {
  Item(ids::kWordList)->setFocus(Qt::OtherFocusReason);
  EXPECT_FALSE(TestApp().focusCues()) << "no focus rectangles before the first Tab";
  const int order[] = {ids::kBoardGrid, ids::kOpen, ids::kSave, ids::kRestore,
                       ids::kColor,     ids::kFun,  ids::kExit, ids::kWordList};
  for (int id : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Item(id), Focus()) << "after Tab, control " << id;
  }
  EXPECT_TRUE(TestApp().focusCues());
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Item(ids::kExit), Focus());
}

TEST_F(KeyboardPlayTest, AWholePuzzlePlayedFromTheKeyboardEndsWithTheCompletionDialogs) {
  OpenPetsByKeyboard();
  // CATS from its first letter: the cursor starts at the top-left cell.
  Keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
  EXPECT_EQ(1, state->foundCount);
  EXPECT_EQ(2, state->wordsLeft);
  EXPECT_TRUE(state->unsavedProgress);
  // As a press on the anchor and a release on the cursor cell leave them.
  EXPECT_EQ(CellCentre(0, 0).x, state->pressPoint.x);
  EXPECT_EQ(CellCentre(3, 0).x, state->releasePoint.x);
  EXPECT_FALSE(state->dragging);

  // DOGS from its last letter back to its first.
  Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
        Qt::Key_Down, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space});
  EXPECT_EQ(2, state->foundCount);
  EXPECT_EQ((std::vector<std::string>{"ANT"}), Entries(*state->wordList));

  // ANT, the last word: the dialogs are answered from the keyboard too.
  Answer(playtest::Keys({Qt::Key_Return}));  // CONGRATULATIONS!
  Answer(playtest::Keys({Qt::Key_Return}));  // More FUN puzzles!
  ClearLog();
  Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space,
        Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
  EXPECT_EQ(std::vector<std::string>(
                {"dialog CONGRATULATIONS!: Pets", "beep 0", "dialog More FUN puzzles!"}),
            Log());
  EXPECT_FALSE(state->puzzleActive);
  EXPECT_EQ(0, state->wordsLeft);
  EXPECT_EQ(3, state->foundCount);
}

TEST_F(KeyboardPlayTest, CtrlSSavesTheProgressAndCtrlRRestoresIt) {
  OpenPetsByKeyboard();
  Keys({Qt::Key_Space, Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
        Qt::Key_Space});
  ASSERT_EQ(1, state->foundCount);
  Answer(playtest::Keys({Qt::Key_Return}));  // the note that the puzzle was saved
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(FileExists("SECOND.SPZ"));
  EXPECT_TRUE(FileExists("LEXIGRID.SBK"));
  EXPECT_FALSE(state->unsavedProgress);

  // Restore from the saved book, picked from the keyboard; the find comes back.
  ActivateWindow();
  Answer(playtest::Keys({Qt::Key_Down, Qt::Key_Return}));
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(state->puzzleActive);
  EXPECT_EQ(1, state->foundCount);
  EXPECT_EQ(2, state->wordsLeft);
  // The restored puzzle starts with the cursor back at the top-left cell.
  ActivateWindow();
  ASSERT_EQ(Item(ids::kBoardGrid), Focus());
  QAccessibleInterface* cursor = QAccessible::queryAccessibleInterface(Focus())->focusChild();
  ASSERT_NE(nullptr, cursor);
  EXPECT_EQ(0, cursor->tableCellInterface()->columnIndex());
  EXPECT_EQ(0, cursor->tableCellInterface()->rowIndex());
}

// Each step of a game by keys tells the screen reader what it did, through the board, so
// the reader stays there; after the last word the board reads as complete, with no letters.
TEST_F(KeyboardPlayTest, EveryStepOfAGameByKeysIsAnnouncedOnTheBoard) {
  OpenPetsByKeyboard();
  platform::CellGrid grid = window->cellGrid(ids::kBoardGrid);
  EXPECT_EQ("", grid.lastAnnouncement()) << "nothing said before the first move";
  Answer(playtest::Keys({Qt::Key_Return}));  // CONGRATULATIONS!
  Answer(playtest::Keys({Qt::Key_Return}));  // More FUN puzzles!
  using K = Qt::Key;
  // clang-format off
  const struct {
    const char* what;
    std::vector<K> keys;
    const char* said;
  } steps[] = {
      {"anchor on C", {K::Key_Space}, "Word started at C, row 1, column 1."},
      {"CATS", {K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Return}, "Found CATS. 2 words left."},
      {"anchor on S", {K::Key_Right, K::Key_Right, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Enter}, "Word started at S, row 6, column 6."},
      {"DOGS backwards", {K::Key_Up, K::Key_Up, K::Key_Up, K::Key_Space}, "Found DOGS. 1 word left."},
      {"D to the next letter", {K::Key_Space, K::Key_Right, K::Key_Space}, "No word there."},
      {"a moved cursor says nothing new", {K::Key_Left, K::Key_Right}, "No word there."},
      {"anchored, then Escape", {K::Key_Space, K::Key_Escape}, "Word dropped."},
      {"anchor on A", {K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Space}, "Word started at A, row 7, column 7."},
      {"ANT, the last word, then its dialogs", {K::Key_Right, K::Key_Right, K::Key_Down, K::Key_Down, K::Key_Space}, "Puzzle complete: every word is found."},
  };
  // clang-format on
  for (const auto& step : steps) {
    for (K key : step.keys) Key(key);
    EXPECT_EQ(step.said, grid.lastAnnouncement()) << step.what;
    // (After the dialogs the offscreen desktop leaves no window active.)
    if (state->puzzleActive) {
      EXPECT_EQ(Item(ids::kBoardGrid), Focus()) << step.what;
    }
  }
  EXPECT_TRUE(window->isCreated()) << "an Escape on the board closed the game";
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Item(ids::kBoardGrid));
  EXPECT_EQ("Pets: puzzle complete", board->text(QAccessible::Name).toStdString());
  EXPECT_EQ("", board->tableInterface()->cellAt(0, 0)->text(QAccessible::Name).toStdString());
}

// The found word's own announcement, before its completion dialogs.
TEST_F(KeyboardPlayTest, TheLastWordIsAnnouncedByNameBeforeTheDialogs) {
  OpenPetsByKeyboard();
  Keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
  Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down,
        Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
  ASSERT_EQ(1, state->wordsLeft);
  std::string saidAtTheDialog;
  Answer([this, &saidAtTheDialog](platform::Window& dialog) {
    saidAtTheDialog = window->cellGrid(ids::kBoardGrid).lastAnnouncement();
    EndWith(platform::kIdOk)(dialog);
  });
  Answer(EndWith(platform::kIdOk));
  Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,
        Qt::Key_Down, Qt::Key_Space});
  EXPECT_EQ("Found ANT, the last word: the puzzle is complete.", saidAtTheDialog);
}

TEST_F(KeyboardPlayTest, CtrlQAsksBeforeUnsavedProgressIsLost) {
  OpenPetsByKeyboard();
  Keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
  ASSERT_TRUE(state->unsavedProgress);
  Answer(playtest::Keys({Qt::Key_Escape}));
  ClearLog();
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(std::vector<std::string>({"beep 32", "dialog WARNING: Current puzzle will be lost!"}),
            Log());
  EXPECT_TRUE(window->isCreated()) << "Cancel keeps the game";
  ActivateWindow();
  Answer(EndWith(platform::kIdOk));
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isCreated());
}

TEST_F(KeyboardPlayTest, TheCursorAndTheLineLeaveNoPixelBehind) {
  OpenPetsByKeyboard();
  Item(ids::kWordList)->setFocus(Qt::OtherFocusReason);
  const std::vector<platform::Colour> board = Picture();
  Key(Qt::Key_Tab);
  EXPECT_TRUE(WithMarks(board, 0, 0, std::nullopt) == Picture())
      << "the cursor at the top-left cell";

  Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right});
  EXPECT_TRUE(WithMarks(board, 1, 2, std::nullopt) == Picture()) << "the cursor moved";
  // Anchored: the line runs from the anchor's centre to the cursor's, over the cursor's outline.
  Keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right});
  EXPECT_TRUE(WithMarks(board, 4, 3, std::make_pair(CellCentre(1, 2), CellCentre(4, 3))) ==
              Picture())
      << "the line from the anchor to the cursor";
  Keys({Qt::Key_Left});
  EXPECT_TRUE(WithMarks(board, 3, 3, std::make_pair(CellCentre(1, 2), CellCentre(3, 3))) ==
              Picture());
  // Escape drops the selection and its line, and nothing is matched.
  Key(Qt::Key_Escape);
  EXPECT_TRUE(window->isCreated());
  EXPECT_FALSE(state->dragging);
  EXPECT_EQ(0, state->foundCount);
  EXPECT_TRUE(WithMarks(board, 3, 3, std::nullopt) == Picture()) << "Escape left a line";
  // Anchored again, the focus leaves the board: the selection goes, and every mark with it.
  Keys({Qt::Key_Space, Qt::Key_Up});
  Key(Qt::Key_Tab);
  EXPECT_FALSE(state->dragging);
  EXPECT_TRUE(board == Picture()) << "leaving the board left a trace";
}

TEST_F(KeyboardPlayTest, PaintsRingsAndTheRightButtonKeepTheCursorExact) {
  OpenPetsByKeyboard();
  Item(ids::kWordList)->setFocus(Qt::OtherFocusReason);
  // The board with CATS ringed, found by the mouse, without the cursor.
  DragCells(0, 0, 3, 0);
  const std::vector<platform::Colour> ringed = Picture();
  Key(Qt::Key_Tab);
  Keys({Qt::Key_Right});  // onto the ring
  const std::vector<platform::Colour> expected = WithMarks(ringed, 1, 0, std::nullopt);
  EXPECT_TRUE(expected == Picture());
  // A repaint of the whole window, a colour change and back (eight changes), and a found
  // word elsewhere: the cursor stays exactly one inversion over the board.
  window->invalidate();
  window->updateWindow();
  EXPECT_TRUE(expected == Picture()) << "after a repaint";
  for (int i = 0; i < 8; ++i) {
    platform::Dispatch(*window,
                       platform::Message{.msg = platform::Msg::RButtonDown, .x = 1, .y = 1});
  }
  EXPECT_TRUE(expected == Picture()) << "after eight colour changes";
  Key(Qt::Key_Tab);
  EXPECT_TRUE(ringed == Picture()) << "the cursor left a trace";
}

TEST_F(KeyboardPlayTest, AMousePressDropsAKeyboardSelectionAndThePointerDoesNotMoveIt) {
  OpenPetsByKeyboard();
  Keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right});
  ASSERT_TRUE(state->dragging);
  // The pointer moving over the board leaves the line where the keys put it.
  const std::vector<platform::Colour> anchored = Picture();
  MoveTo(CellCentre(9, 9).x, CellCentre(9, 9).y);
  EXPECT_TRUE(anchored == Picture()) << "the pointer moved the keyboard's line";
  // A stray release ends nothing either.
  ReleaseAt(CellCentre(3, 0).x, CellCentre(3, 0).y);
  EXPECT_TRUE(state->dragging);
  EXPECT_EQ(0, state->foundCount);
  // A press starts the mouse's own drag from the pointer; its release matches that drag only.
  Press(CellCentre(3, 0).x, CellCentre(3, 0).y);
  MoveTo(CellCentre(0, 0).x, CellCentre(0, 0).y);
  ReleaseAt(CellCentre(0, 0).x, CellCentre(0, 0).y);
  EXPECT_EQ(1, state->foundCount) << "CATS by the mouse, from its last letter";
  // The keys then start afresh: Space anchors a new selection.
  Key(Qt::Key_Space);
  EXPECT_TRUE(state->dragging);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(state->dragging);
}

TEST_F(KeyboardPlayTest, ABarButtonDropsAKeyboardSelectionFirst) {
  OpenPetsByKeyboard();
  Item(ids::kWordList)->setFocus(Qt::OtherFocusReason);
  const std::vector<platform::Colour> board = Picture();
  Key(Qt::Key_Tab);
  Keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
  ASSERT_TRUE(state->dragging);
  Command(ids::kColor);
  EXPECT_FALSE(state->dragging);
  EXPECT_TRUE(WithMarks(board, 2, 1, std::nullopt) == Picture()) << "the line stayed";
  // The next Space anchors afresh rather than ending the dropped selection.
  Keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Space});
  EXPECT_EQ(0, state->foundCount);
  EXPECT_EQ(CellCentre(2, 1).x, state->pressPoint.x);
}

TEST_F(KeyboardPlayTest, WithoutAPuzzleTheBoardTakesTheFocusButTheKeysDoNothing) {
  Item(ids::kWordList)->setFocus(Qt::OtherFocusReason);
  const std::vector<platform::Colour> empty = Picture();
  Key(Qt::Key_Tab);
  ASSERT_EQ(Item(ids::kBoardGrid), Focus());
  Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return});
  EXPECT_FALSE(state->dragging);
  EXPECT_TRUE(empty == Picture()) << "no cursor without a puzzle";
  // On the board Escape only gives up a started word: with none, the game stays, even with
  // nothing to lose. Elsewhere in the window it is still the close request.
  Key(Qt::Key_Escape);
  EXPECT_TRUE(window->isCreated()) << "Escape on the board closed the game";
  Key(Qt::Key_Tab);
  ASSERT_NE(Item(ids::kBoardGrid), Focus());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->isCreated());
}

TEST_F(KeyboardPlayTest, TheFocusedBarButtonShowsAFocusRectangleOnlyAfterATab) {
  // A click gives the button the focus, but no rectangle.
  const int x = 10;
  const int y = 4;  // on the focus rectangle's top edge, inside the bevel
  const platform::Colour unfocused = platform::FacePixel(*window, ids::kSave, x, y);
  const platform::Colour restoreUnfocused = platform::FacePixel(*window, ids::kRestore, x, y);
  Item(ids::kSave)->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(unfocused, platform::FacePixel(*window, ids::kSave, x, y))
      << "a mouse player saw a focus rectangle";
  Key(Qt::Key_Tab);
  ASSERT_EQ(Item(ids::kRestore), Focus());
  EXPECT_EQ(unfocused, platform::FacePixel(*window, ids::kSave, x, y))
      << "the rectangle stayed on Save";
  EXPECT_EQ(platform::InvertedColour(restoreUnfocused),
            platform::FacePixel(*window, ids::kRestore, x, y))
      << "Restore's focus rectangle inverts its face";
}

// A dialog opened once the player has used Tab marks its focused button from its first
// paint; before that, as a mouse player sees it, it shows no mark.
TEST_F(KeyboardPlayTest, ADialogShowsItsFocusFromItsFirstPaintOnceTabWasUsed) {
  const auto firstLook = [this](bool cuesOn) {
    TestApp().setFocusCues(cuesOn);
    QImage look;
    Answer([&look](platform::Window& dialog) {
      // The offscreen desktop does not activate a dialog by itself; a real one does.
      QApplication::setActiveWindow(dialog.widget());
      if (QWidget* button = dialog.widget()->focusWidget(); button && button->hasFocus()) {
        look = button->grab().toImage();
      }
      EndWith(platform::kIdOk)(dialog);
    });
    Command(ids::kFun);
    return look;
  };
  const QImage mouse = firstLook(false);
  const QImage keys = firstLook(true);
  ASSERT_FALSE(mouse.isNull());
  EXPECT_EQ(mouse.size(), keys.size());
  EXPECT_NE(mouse, keys) << "no focus mark on the dialog's button after Tab was used";
  EXPECT_EQ(mouse, firstLook(false)) << "a mouse player saw a focus mark";
}

}  // namespace
}  // namespace lexigrid::playtest
