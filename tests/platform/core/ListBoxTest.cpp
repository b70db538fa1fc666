// ListBoxTest.cpp: list boxes: entries, selection through the handle without notification,
// the player's clicks and arrow keys with it, the selected text cut to a length, and the scroll
// bar drawn with the list.
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include "PlatformFixture.h"
#include "platform/ListBox.h"
#include "platform/Messages.h"
#include "platform/WindowProbe.h"

namespace platform_test {
namespace {

constexpr std::uint32_t kListStyle = kShown | style::kBorder | style::kVScroll | style::kTabStop;
constexpr ControlTemplate kListControls[] = {
    {ControlKind::ListBox, 202, "", 9, 8, 100, 80, kListStyle | style::kNotify},
    {ControlKind::ListBox, 203, "", 120, 8, 60, 80, kListStyle},  // does not notify
};
constexpr DialogTemplate kLists{"LISTS", "Lists", 0, 0, 200, 100, kMainStyle, "", kListControls};

class ListBoxTest : public PlatformTest {
 protected:
  ListBoxTest() {
    registerTemplate(kLists);
    EXPECT_TRUE(window.create());
    window.onCommand(202, [this](int code) { notifications.push_back({202, code}); });
    window.onCommand(203, [this](int code) { notifications.push_back({203, code}); });
  }

  platform::ListBox fill(int id, std::initializer_list<const char*> entries) {
    platform::ListBox list = window.listBox(id);
    for (const char* e : entries) list.append(e);
    return list;
  }

  static std::vector<std::string> contents(const platform::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.text(i));
    return out;
  }

  void clickRow(int id, int row) {
    auto* list = static_cast<QListWidget*>(platform::ItemWidget(window, id));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }

  TestWindow window{app, "LISTS"};
  std::vector<std::pair<int, int>> notifications;
};

TEST_F(ListBoxTest, EntriesStayInTheOrderTheyCameAndGoByIndex) {
  using Entries = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void(platform::ListBox&)> change;
    Entries expected;
  };
  // clang-format off
  const Case cases[] = {
      {"appended, not sorted", [](platform::ListBox&) {}, {"PEAR", "APPLE", "FIG"}},
      {"remove the middle", [](platform::ListBox& l) { l.remove(1); }, {"PEAR", "FIG"}},
      {"remove the last", [](platform::ListBox& l) { l.remove(2); }, {"PEAR", "APPLE"}},
      {"remove past the end", [](platform::ListBox& l) { l.remove(3); }, {"PEAR", "APPLE", "FIG"}},
      {"remove a negative index", [](platform::ListBox& l) { l.remove(-1); }, {"PEAR", "APPLE", "FIG"}},
      {"clear", [](platform::ListBox& l) { l.clear(); }, {}},
      {"clear, then append", [](platform::ListBox& l) { l.clear(); l.append("KIWI"); }, {"KIWI"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    platform::ListBox list = window.listBox(202);
    list.clear();
    for (const char* e : {"PEAR", "APPLE", "FIG"}) list.append(e);
    c.change(list);
    EXPECT_EQ(c.expected, contents(list)) << c.name;
    EXPECT_EQ(static_cast<int>(c.expected.size()), list.count()) << c.name;
  }
  EXPECT_EQ("", window.listBox(202).text(5));
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ListBoxTest, SelectingThroughTheHandleSendsNothing) {
  platform::ListBox list = fill(202, {"PEAR", "APPLE", "FIG"});
  window.show();
  struct Case {
    int select;
    int expected;
  };
  const Case cases[] = {{0, 0}, {2, 2}, {1, 1}, {3, -1}, {-1, -1}, {0, 0}};
  for (const Case& c : cases) {
    list.select(c.select);
    EXPECT_EQ(c.expected, list.selectedIndex()) << "select " << c.select;
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ListBoxTest, RemovingTheSelectedEntryLeavesNoneSelectedOthersKeepTheirs) {
  struct Case {
    int selected;
    int removed;
    int expected;  // the selected index afterwards
  };
  const Case cases[] = {
      {0, 0, -1},  {1, 1, -1}, {2, 2, -1},  // the selected entry goes
      {2, 0, 1},                            // an entry above it goes: it moves up
      {0, 2, 0},                            // an entry below it goes
      {-1, 1, -1},                          // nothing was selected
  };
  platform::ListBox list = window.listBox(202);
  window.show();
  for (const Case& c : cases) {
    list.clear();
    for (const char* e : {"PEAR", "APPLE", "FIG"}) list.append(e);
    list.select(c.selected);
    const std::string kept = c.expected >= 0 ? list.text(c.selected) : "";
    list.remove(c.removed);
    EXPECT_EQ(c.expected, list.selectedIndex())
        << "selected " << c.selected << ", removed " << c.removed;
    if (c.expected >= 0) {
      EXPECT_EQ(kept, list.text(list.selectedIndex()));
    }
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ListBoxTest, ThePlayersClicksAndArrowKeysNotifyTheWindow) {
  platform::ListBox list = fill(202, {"PEAR", "APPLE", "FIG"});
  showAndActivate(window);
  clickRow(202, 1);
  EXPECT_EQ(1, list.selectedIndex());
  ASSERT_EQ(1u, notifications.size());
  EXPECT_EQ(std::make_pair(202, platform::kListSelChange), notifications.back());

  QTest::keyClick(platform::ItemWidget(window, 202), Qt::Key_Down);
  EXPECT_EQ(2, list.selectedIndex());
  ASSERT_EQ(2u, notifications.size());
  EXPECT_EQ(std::make_pair(202, platform::kListSelChange), notifications.back());

  QTest::keyClick(platform::ItemWidget(window, 202), Qt::Key_Up);
  EXPECT_EQ(1, list.selectedIndex());
  EXPECT_EQ(3u, notifications.size());
}

// Only the left button chooses a row: the others neither select nor notify, pressed and
// released, double-clicked or dragged across the rows.
TEST_F(ListBoxTest, OnlyTheLeftButtonSelectsARow) {
  platform::ListBox list = fill(202, {"PEAR", "APPLE", "FIG"});
  showAndActivate(window);
  auto* widget = static_cast<QListWidget*>(platform::ItemWidget(window, 202));
  QWidget* rows = widget->viewport();
  const QPoint apple = widget->visualItemRect(widget->item(1)).center();
  const QPoint fig = widget->visualItemRect(widget->item(2)).center();
  struct Case {
    const char* name;
    std::function<void()> click;
  };
  const Case cases[] = {
      {"right click", [&] { QTest::mouseClick(rows, Qt::RightButton, {}, apple); }},
      {"middle click", [&] { QTest::mouseClick(rows, Qt::MiddleButton, {}, apple); }},
      {"right double click", [&] { QTest::mouseDClick(rows, Qt::RightButton, {}, apple); }},
      {"right drag",
       [&] {
         QTest::mousePress(rows, Qt::RightButton, {}, apple);
         QMouseEvent move(QEvent::MouseMove, QPointF(fig), rows->mapToGlobal(QPointF(fig)),
                          Qt::NoButton, Qt::RightButton, Qt::NoModifier);
         QCoreApplication::sendEvent(rows, &move);
         QTest::mouseRelease(rows, Qt::RightButton, {}, fig);
       }},
  };
  for (const Case& c : cases) {
    list.select(-1);
    c.click();
    EXPECT_EQ(-1, list.selectedIndex()) << c.name;
    EXPECT_TRUE(notifications.empty()) << c.name;
    // A selection already made stays where it is.
    list.select(0);
    c.click();
    EXPECT_EQ(0, list.selectedIndex()) << c.name;
    EXPECT_TRUE(notifications.empty()) << c.name;
  }
  clickRow(202, 1);
  EXPECT_EQ(1, list.selectedIndex());
  EXPECT_EQ(1u, notifications.size());
}

TEST_F(ListBoxTest, AListWithoutNotifyTellsNobody) {
  platform::ListBox list = fill(203, {"PEAR", "APPLE"});
  showAndActivate(window);
  clickRow(203, 1);
  EXPECT_EQ(1, list.selectedIndex());
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ListBoxTest, SelectedTextIsCutToTheLengthAskedFor) {
  platform::ListBox list = fill(202, {"LEXIGRID", ""});
  struct Case {
    int row;
    std::size_t maxChars;
    std::string expected;
  };
  const Case cases[] = {
      {0, 50, "LEXIGRID"}, {0, 8, "LEXIGRID"}, {0, 5, "LEXIG"}, {0, 1, "L"}, {0, 0, ""}, {1, 5, ""},
  };
  for (const Case& c : cases) {
    list.select(c.row);
    std::string buffer = "old";
    list.selectedText(c.maxChars, buffer);
    EXPECT_EQ(c.expected, buffer) << "row " << c.row << " cut to " << c.maxChars;
  }
  list.select(-1);
  std::string buffer = "kept";
  list.selectedText(5, buffer);
  EXPECT_EQ("kept", buffer) << "no selection leaves the buffer alone";
}

// The game's texts are the bytes of its files: a list box gives back exactly what it was
// given and counts what it cuts as the game's own stores do, while it shows the text read as
// UTF-8, or as Latin-1 when it is not UTF-8.
TEST_F(ListBoxTest, EntriesKeepTheGamesOwnBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* shown;  // UTF-8
    std::size_t cut;
    std::string cutBytes;
  };
  const Case cases[] = {
      {"Latin-1", "M\xDCHLE", "M\xC3\x9CHLE", 2, "M\xDC"},
      {"UTF-8", "M\xC3\x9CHLE", "M\xC3\x9CHLE", 3, "M\xC3\x9C"},
      {"plain", "GRID", "GRID", 2, "GR"},
  };
  platform::ListBox list = window.listBox(202);
  auto* widget = static_cast<QListWidget*>(platform::ItemWidget(window, 202));
  for (const Case& c : cases) {
    list.clear();
    list.append(c.bytes);
    EXPECT_EQ(c.bytes, list.text(0)) << c.name;
    EXPECT_EQ(c.shown, widget->item(0)->text().toStdString()) << c.name;
    list.select(0);
    std::string buffer;
    list.selectedText(c.cut, buffer);
    EXPECT_EQ(c.cutBytes, buffer) << c.name;
  }
}

TEST_F(ListBoxTest, AHandleOntoNothingDoesNothing) {
  platform::ListBox none = window.listBox(999);
  none.append("X");
  none.select(0);
  none.remove(0);
  none.clear();
  std::string buffer = "kept";
  none.selectedText(5, buffer);
  EXPECT_EQ("kept", buffer);
  EXPECT_EQ(0, none.count());
  EXPECT_EQ(-1, none.selectedIndex());
}

// The list draws its scroll bar in bands of rows; each picture of the window must show the
// bar exactly as the bar alone draws itself, wherever it stands, and a paint of the bar taken
// by the list's must not take a later one of the bar alone.
TEST_F(ListBoxTest, TheScrollBarDrawnWithTheListIsTheBarDrawnAlone) {
  platform::ListBox list = window.listBox(202);
  for (int i = 0; i < 40; ++i) list.append(("ENTRY " + std::to_string(i)).c_str());
  window.show();
  QCoreApplication::processEvents();
  auto* widget = static_cast<QListWidget*>(platform::ItemWidget(window, 202));
  QScrollBar* bar = widget->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  ASSERT_GT(bar->height(), 95) << "a bar of more than one band";
  const QRect place(bar->mapTo(window.widget(), QPoint(0, 0)), bar->size());
  struct Case {
    const char* name;
    double at;  // the share of the bar's range scrolled
  };
  // clang-format off
  const Case cases[] = {{"at the top", 0}, {"in the middle", 0.5}, {"at the end", 1}, {"back at the top", 0}};
  // clang-format on
  for (const Case& c : cases) {
    bar->setValue(bar->minimum() + static_cast<int>(c.at * (bar->maximum() - bar->minimum())));
    const QImage withList =
        window.widget()->grab().toImage().copy(place).convertToFormat(QImage::Format_RGB32);
    const QImage alone = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(alone, withList) << c.name;
  }
}

}  // namespace
}  // namespace platform_test
