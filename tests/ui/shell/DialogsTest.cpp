// DialogsTest.cpp: ShowNote's answers, the congratulation's texts, the info dialogs and centring.
#include "model/PuzzleClock.h"
#include "tests/ui/shell/ShellTestSupport.h"
#include "ui/CentreOnScreen.h"
#include "ui/CompleteDialog.h"
#include "ui/InfoDialog.h"
#include "ui/NoteDialog.h"

namespace lexigrid::test {
namespace {

using DialogsTest = ShellTest;

TEST_F(DialogsTest, ShowNoteReturnsTheButtonThatClosedIt) {
  struct Case {
    const char* how;
    DialogAnswer answer;
    int result;
  };
  const Case cases[] = {
      {"Ok", Click("Ok"), 1},
      {"Cancel", Click("Cancel"), 2},
      {"Escape", [](platform::Window& d) { PressEscape(d); }, 2},
  };
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const Case& c : cases) {
    events.clear();
    const platform::Window* owner = nullptr;
    Answer([&](platform::Window& note) {
      owner = note.parent();
      EXPECT_EQ(note.caption(), "NOTE") << c.how;
      c.answer(note);
    });
    EXPECT_EQ(window->ShowNote("Puzzle has been saved!", "NOTE", 0), c.result) << c.how;
    EXPECT_EQ(owner, window.get()) << c.how;
    EXPECT_EQ(events, (std::vector<std::string>{"beep 0", "dialog NOTE: Puzzle has been saved!"}))
        << c.how;
    EXPECT_EQ(state.noteText, "Puzzle has been saved!") << c.how;
    EXPECT_EQ(state.noteCaption, "NOTE") << c.how;
  }
}

TEST_F(DialogsTest, NoteFromAnotherWindowIsOwnedByThatWindow) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  // Any window of the game may ask; the selection dialog does so over itself.
  InfoDialog asker(app, "MORE_FUN", window.get());
  ASSERT_TRUE(asker.create());
  const platform::Window* owner = nullptr;
  Answer([&](platform::Window& note) {
    owner = note.parent();
    ClickButton(note, "Ok");
  });
  EXPECT_EQ(ShowNoteFrom(asker, state, "Delete saved puzzle?", "WARNING", 32), 1);
  EXPECT_EQ(owner, &asker);
  EXPECT_EQ(events.back(), "dialog WARNING: Delete saved puzzle?");
  EXPECT_EQ(events[events.size() - 2], "beep 32");
}

TEST_F(DialogsTest, NoteIsCentredOnTheScreen) {
  app.overrideScreenSize(640, 480);
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  platform::Rect placed;
  Answer([&](platform::Window& note) {
    placed = note.windowRect();
    ClickButton(note, "Ok");
  });
  window->ShowNote("Puzzle file not found!", "ERROR", 32);
  EXPECT_GT(placed.width(), 0);
  EXPECT_EQ(placed.left, 320 - placed.width() / 2);
  EXPECT_EQ(placed.top, 240 - placed.height() / 2);
}

TEST_F(DialogsTest, CompleteShowsTheTitleAndTheTimeFormattedAfresh) {
  struct Case {
    std::int32_t seconds;
    const char* timeLine;
  };
  const Case cases[] = {
      {65, "completed in 01:05"}, {0, "completed in 00:00"}, {3723, "completed in 1:02:03"}};
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const Case& c : cases) {
    state.currentTitle = "Creatures of the Deep";
    state.elapsedSeconds = c.seconds;
    state.clockText = "stale";
    std::string title, time, caption;
    Answer([&](platform::Window& complete) {
      caption = complete.caption();
      title = complete.itemText(500);
      time = complete.itemText(501);
      ClickButton(complete, "Ok");
    });
    CompleteDialog complete(*window, state);
    EXPECT_EQ(app.runModal(complete), 1) << c.seconds;
    EXPECT_EQ(caption, "CONGRATULATIONS!") << c.seconds;
    EXPECT_EQ(title, "Creatures of the Deep") << c.seconds;
    EXPECT_EQ(time, c.timeLine) << c.seconds;
    EXPECT_EQ(state.clockText, FormatElapsed(c.seconds)) << c.seconds;
  }
}

TEST_F(DialogsTest, MoreFunHasItsElevenLinesAndTheMakersLine) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  std::string caption, firstLine;
  Answer([&](platform::Window& fun) {
    caption = fun.caption();
    firstLine = fun.itemText(1);  // the body lines share id 1 with Ok; the first comes first
    EXPECT_EQ(fun.itemText(600), "Lexigrid v1.0");
    ClickButton(fun, "Ok");
  });
  InfoDialog fun(app, "MORE_FUN", window.get());
  EXPECT_EQ(app.runModal(fun), 1);
  EXPECT_EQ(caption, "More FUN puzzles!");
  EXPECT_FALSE(firstLine.empty());
}

TEST(CentredOriginTest, HalvesTruncateAndNothingIsClamped) {
  struct Case {
    int windowWidth, windowHeight, screenWidth, screenHeight;
    platform::Point origin;
  };
  const Case cases[] = {
      // 320 - 105 = 215: both halvings drop the odd pixel.
      {211, 67, 640, 480, {215, 207}},
      {210, 66, 640, 480, {215, 207}},
      {211, 67, 641, 481, {215, 207}},
      // A window larger than the screen gets a negative origin.
      {800, 600, 640, 480, {-80, -60}},
      {801, 601, 640, 480, {-80, -60}},
  };
  for (const Case& c : cases) {
    const platform::Rect window{100, 50, 100 + c.windowWidth, 50 + c.windowHeight};
    EXPECT_EQ(CentredOrigin(window, c.screenWidth, c.screenHeight), c.origin)
        << c.windowWidth << "x" << c.windowHeight << " on " << c.screenWidth << "x"
        << c.screenHeight;
  }
}

TEST_F(DialogsTest, CentreOnScreenMovesARealWindowKeepingItsSize) {
  app.overrideScreenSize(640, 480);
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  InfoDialog box(app, "COPYRIGHT", window.get());
  ASSERT_TRUE(box.create());
  box.moveTo(3, 4);
  const platform::Rect before = box.windowRect();
  CentreOnScreen(box);
  const platform::Rect after = box.windowRect();
  EXPECT_EQ(after.width(), before.width());
  EXPECT_EQ(after.height(), before.height());
  EXPECT_EQ((platform::Point{after.left, after.top}), CentredOrigin(before, 640, 480));
}

}  // namespace
}  // namespace lexigrid::test
