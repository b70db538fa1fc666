// ClockAndWordListTest.cpp: the clock display on timer messages, and clicks on the word list.
#include <QListWidget>
#include <QTest>

#include "tests/ui/shell/ShellTestSupport.h"
#include "platform/WindowProbe.h"

namespace lexigrid::test {
namespace {

// Sends timer messages and a mouse click to a real main window, then compares what it displays
// with the shared game state. The clock test sets the elapsed count, dispatches ticks and reads
// back both the clock text and the new count. The word list test fills the lists held in state,
// clicks a row through Qt and checks that nothing but the highlight moved.
platform::Message TimerMessage() {
  platform::Message m;
  m.msg = platform::Msg::Timer;
  m.id = 1;
  return m;
}

using ClockTest = ShellTest;

TEST_F(ClockTest, EachTimerMessageShowsTheCountAsItWasBeforeTheTick) {
  struct Case {
    std::int32_t start;
    int ticks;
    const char* shown;
    std::int32_t count;
  };
  // From 0, the 65th tick shows the 64 seconds counted before it, 01:04, and leaves 65; 125 is 2 ×
  // 60 + 5, hence 02:05.
  const Case cases[] = {
      // A puzzle started from 0: "00:00" for the first two ticks.
      {0, 1, "00:00", 1},
      {0, 2, "00:01", 2},
      {0, 65, "01:04", 65},
      // A restored count of 125 shows on the first tick.
      {125, 1, "02:05", 126},
  };
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const Case& c : cases) {
    // The window and state serve all the cases, so each must set its own starting count.
    state.elapsedSeconds = c.start;
    for (int i = 0; i < c.ticks; ++i) platform::Dispatch(*window, TimerMessage());
    EXPECT_EQ(window->itemText(ids::kClock), c.shown) << c.start << " + " << c.ticks;
    EXPECT_EQ(state.elapsedSeconds, c.count) << c.start << " + " << c.ticks;
  }
}

using WordListTest = ShellTest;

TEST_F(WordListTest, APlayersClickOnlyMovesTheHighlight) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  // A word's start, end and direction sit at the same row of their own lists, so all four grow
  // together.
  for (const char* word : {"HERON", "OTTER", "SALMON"}) {
    state.wordList->append(word);
    state.startStore->append("1");
    state.endStore->append("5");
    state.directionStore->append("1");
  }
  state.wordList->select(0);
  auto* list = qobject_cast<QListWidget*>(platform::ItemWidget(*window, ids::kWordList));
  ASSERT_NE(list, nullptr);
  // The item's rectangle is in viewport coordinates, which is why the click goes to the viewport
  // and not the list widget.
  const QRect third = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(state.wordList->selectedIndex(), 2);
  EXPECT_EQ(state.wordList->count(), 3);
  EXPECT_EQ(state.startStore->count(), 3);
  EXPECT_EQ(state.wordsLeft, 0);
  EXPECT_FALSE(state.unsavedProgress);
  std::string text = "untouched";
  state.wordList->selectedText(50, text);
  EXPECT_EQ(text, "SALMON");
}

}  // namespace
}  // namespace lexigrid::test
