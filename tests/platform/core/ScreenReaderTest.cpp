// ScreenReaderTest.cpp: what reaches a screen reader: nothing of hidden controls, no row focus
// of an unfocused list, a grid's or list's focus as its current cell or row; announcements.
#include <QAbstractItemView>
#include <QAccessible>
#include <QListWidget>

#include <string>

#include "platform/CellGrid.h"
#include "platform/WindowProbe.h"
#include "platform/internal/Accessibility.h"
#include "platform/internal/CellGridWidget.h"
#include "tests/platform/core/PlatformFixture.h"

namespace platform_test {
namespace {

constexpr int kShownList = 202;
constexpr int kHiddenList = 203;
constexpr int kOk = 1;
constexpr int kGrid = 701;
constexpr int kClock = 400;
constexpr int kTitle = 401;

constexpr ControlTemplate kControls[] = {
    {ControlKind::ListBox, kShownList, "", 9, 8, 100, 80, kShown | style::kTabStop},
    {ControlKind::ListBox, kHiddenList, "", 120, 8, 16, 30, style::kTabStop},  // never shown
    {ControlKind::PushButton, kOk, "Ok", 120, 60, 40, 14, kButton},
    {ControlKind::Text, kClock, "00:00", 170, 8, 30, 9, kShown},
    {ControlKind::Text, kTitle, "Pets", 170, 20, 60, 9, kShown},
};
constexpr DialogTemplate kTemplate{"READER", "Reader", 0, 0, 240, 120, kMainStyle, "", kControls};

class ScreenReaderTest : public PlatformTest {
 protected:
  ScreenReaderTest() : window(app, "READER") {
    registerTemplate(kTemplate);
    window.setup = [](TestWindow& w) {
      w.createCellGrid(kGrid, platform::Rect{10, 100, 160, 250}, 15, 15);
      w.setItemLabel(kClock, "Time");
      for (int id : {kShownList, kHiddenList}) {
        platform::ListBox list = w.listBox(id);
        for (const char* entry : {"58", "2", "221"}) list.append(entry);
      }
    };
    showAndActivate(window);
  }

  QWidget* item(int id) const { return platform::ItemWidget(window, id); }
  QAccessibleInterface* rowOf(int id, int row) const {
    return QAccessible::queryAccessibleInterface(item(id))->tableInterface()->cellAt(row, 0);
  }

  TestWindow window;
};

TEST_F(ScreenReaderTest, HiddenControlsAndTheRowFocusOfAnUnfocusedListReachNoReader) {
  platform::ListBox(static_cast<QListWidget*>(item(kShownList))).select(1);
  item(kOk)->setFocus(Qt::OtherFocusReason);
  auto* hidden = static_cast<QAbstractItemView*>(item(kHiddenList));
  QAccessibleEvent hiddenFocus(hidden, QAccessible::Focus);
  hiddenFocus.setChild(0);
  QAccessibleEvent hiddenSelection(hidden, QAccessible::SelectionAdd);
  hiddenSelection.setChild(1);
  QAccessibleEvent hiddenName(hidden, QAccessible::NameChanged);
  QAccessibleEvent hiddenViewport(hidden->viewport(), QAccessible::ObjectShow);
  QAccessibleEvent unfocusedRow(rowOf(kShownList, 1), QAccessible::Focus);
  QAccessibleEvent shownRowSelected(rowOf(kShownList, 1), QAccessible::SelectionAdd);
  QAccessibleEvent shownName(item(kShownList), QAccessible::NameChanged);
  QAccessibleEvent button(item(kOk), QAccessible::Focus);
  window.setItemText(kClock, "01:23");
  window.setItemText(kTitle, "Cats");
  QAccessibleEvent tick(item(kClock), QAccessible::NameChanged);
  QAccessibleEvent title(item(kTitle), QAccessible::NameChanged);
  QAccessibleEvent cell(
      platform::GridCellInterface(*static_cast<platform::CellGridWidget*>(item(kGrid)), 3, 4),
      QAccessible::NameChanged);
  // clang-format off
  const struct {
    const char* what;
    QAccessibleEvent* event;
    bool heard;
  } cases[] = {
      // The stores a window never shows, and the parts of one.
      {"hidden list, focus on a row", &hiddenFocus, false},
      {"hidden list, a row selected", &hiddenSelection, false},
      {"hidden list, its name", &hiddenName, false},
      {"hidden list, its viewport", &hiddenViewport, false},
      // A shown list whose current row the game moved while the focus is elsewhere.
      {"shown list, row focus without the focus", &unfocusedRow, false},
      {"shown list, a row selected", &shownRowSelected, true},
      {"shown list, its name", &shownName, true},
      {"button focus", &button, true},
      {"grid cell name", &cell, true},
      // The clock is read when asked ("Time 01:23"), and its ticks are no news.
      {"labelled text, a tick", &tick, false},
      {"plain text, a new title", &title, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(c.heard, platform::ReachesScreenReader(*c.event)) << c.what;
  }
  EXPECT_EQ("Time 01:23",
            QAccessible::queryAccessibleInterface(item(kClock))->text(QAccessible::Name).toStdString());
  item(kShownList)->setFocus(Qt::TabFocusReason);
  QAccessibleEvent focusedRow(rowOf(kShownList, 1), QAccessible::Focus);
  EXPECT_TRUE(platform::ReachesScreenReader(focusedRow)) << "the player's own row focus";
}

TEST_F(ScreenReaderTest, FocusOnAGridOrListIsFocusOnItsCurrentCellOrRow) {
  platform::CellGrid grid = window.cellGrid(kGrid);
  grid.setCell(2, 5, "Q", "");
  grid.setCurrent(2, 5);
  platform::ListBox list(static_cast<QListWidget*>(item(kShownList)));
  list.select(2);

  QAccessibleEvent gridFocus(item(kGrid), QAccessible::Focus);
  QAccessibleInterface* cell = platform::FocusedPart(gridFocus);
  ASSERT_NE(nullptr, cell);
  EXPECT_EQ("Q", cell->text(QAccessible::Name).toStdString());
  EXPECT_EQ(2, cell->tableCellInterface()->rowIndex());
  EXPECT_EQ(5, cell->tableCellInterface()->columnIndex());

  QAccessibleEvent listFocus(item(kShownList), QAccessible::Focus);
  QAccessibleInterface* row = platform::FocusedPart(listFocus);
  ASSERT_NE(nullptr, row);
  EXPECT_EQ("221", row->text(QAccessible::Name).toStdString());

  // Nothing to name: no current row, a part already named, no focus, a control of no parts.
  list.select(-1);
  EXPECT_EQ(nullptr, platform::FocusedPart(listFocus)) << "no current row";
  QAccessibleEvent rowFocus(item(kShownList), QAccessible::Focus);
  rowFocus.setChild(0);
  EXPECT_EQ(nullptr, platform::FocusedPart(rowFocus)) << "a row already";
  QAccessibleEvent gridName(item(kGrid), QAccessible::NameChanged);
  EXPECT_EQ(nullptr, platform::FocusedPart(gridName)) << "no focus event";
  QAccessibleEvent buttonFocus(item(kOk), QAccessible::Focus);
  EXPECT_EQ(nullptr, platform::FocusedPart(buttonFocus)) << "a button";
}

// A list whose current row the game removed (a found word leaves the word list) names its
// first row when the keys reach it, selecting nothing; a click makes no row current.
TEST_F(ScreenReaderTest, AListReachedByKeysWithNoCurrentRowNamesItsFirst) {
  auto* view = static_cast<QListWidget*>(item(kShownList));
  platform::ListBox list(view);
  for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
    item(kOk)->setFocus(Qt::OtherFocusReason);
    list.select(-1);
    view->setFocus(reason);
    QAccessibleEvent focus(view, QAccessible::Focus);
    QAccessibleInterface* row = platform::FocusedPart(focus);
    if (reason == Qt::MouseFocusReason) {
      EXPECT_EQ(nullptr, row) << "a click made a row current";
    } else {
      ASSERT_NE(nullptr, row);
      EXPECT_EQ("58", row->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(-1, list.selectedIndex()) << reason;
  }
}

// What a grid last said; an empty announcement says nothing and keeps it. (Qt hands the
// notification to a screen reader only with a desktop bridge: scripts/hear hears it.)
TEST_F(ScreenReaderTest, AGridKeepsWhatItLastAnnounced) {
  platform::CellGrid grid = window.cellGrid(kGrid);
  EXPECT_EQ("", grid.lastAnnouncement());
  grid.announce("Found CATS. 2 words left.");
  EXPECT_EQ("Found CATS. 2 words left.", grid.lastAnnouncement());
  grid.announce("");
  EXPECT_EQ("Found CATS. 2 words left.", grid.lastAnnouncement());
  grid.announce("No word there.");
  EXPECT_EQ("No word there.", grid.lastAnnouncement());
  platform::CellGrid nothing(nullptr);
  nothing.announce("nothing to say it with");
  EXPECT_EQ("", nothing.lastAnnouncement());
}

}  // namespace
}  // namespace platform_test
