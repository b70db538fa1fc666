// DialogsTest.cpp: ShowNote's answers, the congratulation's texts, the info dialogs and centring.
#include <QLabel>
#include <algorithm>

#include "files/MakerLine.h"
#include "model/PuzzleClock.h"
#include "tests/ui/shell/ShellTestSupport.h"
#include "ui/CentreOnScreen.h"
#include "ui/CompleteDialog.h"
#include "ui/InfoDialog.h"
#include "ui/NoteDialog.h"

namespace lexigrid::test {
namespace {

using DialogsTest = ShellTest;

// Ok gives 1, while Cancel and Escape both give 2, so callers can't tell the last two apart.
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
    // Filled in by the answer, because the note can be inspected only while ShowNote is running.
    // It starts as null, so an answer that never ran fails the owner check.
    const platform::Window* owner = nullptr;
    Answer([&](platform::Window& note) {
      owner = note.parent();
      EXPECT_EQ(note.caption(), "NOTE") << c.how;
      c.answer(note);
    });
    EXPECT_EQ(window->ShowNote("Puzzle has been saved!", "NOTE", 0), c.result) << c.how;
    EXPECT_EQ(owner, window.get()) << c.how;
    // The third argument of ShowNote arrives as the beep type, here 0, and the beep sounds before
    // the note opens.
    EXPECT_EQ(events, (std::vector<std::string>{"beep 0", "dialog NOTE: Puzzle has been saved!"}))
        << c.how;
    // The text and caption stay in the state after the note has closed.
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
  // The log still holds the about box's entries from MakeMainWindow, so only the last two are
  // examined. The asker adds none, as it is created but not run as a modal dialog.
  EXPECT_EQ(events.back(), "dialog WARNING: Delete saved puzzle?");
  EXPECT_EQ(events[events.size() - 2], "beep 32");
}

TEST_F(DialogsTest, NoteIsCentredOnTheScreen) {
  app.overrideScreenSize(640, 480);
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  platform::Rect placed;
  Answer([&](platform::Window& note) {
    // Taken while the note is on screen, after it has been placed.
    placed = note.windowRect();
    ClickButton(note, "Ok");
  });
  window->ShowNote("Puzzle file not found!", "ERROR", 32);
  // With an empty rectangle the two checks below would compare only the screen's middle, not a
  // centred note.
  EXPECT_GT(placed.width(), 0);
  EXPECT_EQ(placed.left, 320 - placed.width() / 2);
  EXPECT_EQ(placed.top, 240 - placed.height() / 2);
}

TEST_F(DialogsTest, CompleteShowsTheTitleAndTheTimeFormattedAfresh) {
  struct Case {
    std::int32_t seconds;
    const char* timeLine;
  };
  // 65 is 1 minute and 5 seconds. 3723 is 3600 + 2 * 60 + 3, and from one hour on the hours come
  // first without a leading zero.
  const Case cases[] = {
      {65, "completed in 01:05"}, {0, "completed in 00:00"}, {3723, "completed in 1:02:03"}};
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const Case& c : cases) {
    state.currentTitle = "Creatures of the Deep";
    state.elapsedSeconds = c.seconds;
    // A dialog that showed the stored clock text instead of formatting elapsedSeconds would print
    // this word. The last check of the loop also wants it replaced by the fresh text.
    state.clockText = "stale";
    std::string title, time, caption;
    Answer([&](platform::Window& complete) {
      caption = complete.caption();
      title = complete.itemText(ids::kCompleteTitle);
      time = complete.itemText(ids::kCompleteTime);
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

// The texts of every label, in template order, and whether each fits on its line.
struct Labels {
  std::vector<std::string> texts;
  std::vector<std::string> cut;  // texts wider than their control
};

// Must run while the dialog is open, as it measures the laid-out controls. A text exactly as wide
// as its label counts as fitting; one pixel more puts it in cut as well as in texts.
Labels ReadLabels(platform::Window& dialog) {
  Labels labels;
  for (QLabel* label : dialog.widget()->findChildren<QLabel*>()) {
    // Labels without text would upset the line counts that the tests compare.
    if (label->text().isEmpty()) continue;
    labels.texts.push_back(label->text().toStdString());
    if (label->fontMetrics().horizontalAdvance(label->text()) > label->width()) {
      labels.cut.push_back(label->text().toStdString());
    }
  }
  return labels;
}

TEST_F(DialogsTest, InfoDialogsCarryTheirTextsAndEveryLineFits) {
  struct Case {
    const char* templateName;
    const char* caption;
    std::size_t lines;  // the program's name, the maker's line, and for MORE_FUN its body
  };
  const Case cases[] = {{"COPYRIGHT", "Lexigrid v1.0", 2}, {"MORE_FUN", "More FUN puzzles!", 13}};
  // The smallest scale is where a line is most likely to be cut.
  app.overrideScreenSize(800, 600);
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const Case& c : cases) {
    Labels labels;
    std::string caption;
    Answer([&](platform::Window& info) {
      caption = info.caption();
      labels = ReadLabels(info);
      ClickButton(info, "Ok");
    });
    InfoDialog info(app, c.templateName, window.get());
    EXPECT_EQ(app.runModal(info), 1) << c.templateName;
    EXPECT_EQ(caption, c.caption) << c.templateName;
    EXPECT_EQ(labels.texts.size(), c.lines) << c.templateName;
    EXPECT_NE(std::find(labels.texts.begin(), labels.texts.end(), "Lexigrid v1.0"),
              labels.texts.end())
        << c.templateName;
    EXPECT_NE(std::find(labels.texts.begin(), labels.texts.end(), std::string(kMakerLine)),
              labels.texts.end())
        << c.templateName;
    // The message is put together only when the check fails, and then cut has at least one entry
    // for front() to read.
    EXPECT_TRUE(labels.cut.empty()) << c.templateName << ": " << labels.cut.front();
  }
}

TEST_F(DialogsTest, EveryMessageOfTheGameFitsOnTheNoteLine) {
  const char* const messages[] = {
      "Current puzzle will be lost!",    "Delete saved puzzle?",
      "Puzzle has been deleted!",        "Puzzle has been saved!",
      "Unable to save puzzle!",          "Puzzle file not found!",
      "Puzzle file has been corrupted!", "Puzzle Book not found!",
      "Puzzle Book has been corrupted!",
  };
  // Set before the window is made, because the dialog scale follows the screen width: base units
  // are 8 x 16 at 800 pixels, but 10 x 20 at the 1024 that SetUp chose.
  app.overrideScreenSize(800, 600);
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  for (const char* message : messages) {
    Labels labels;
    Answer([&](platform::Window& note) {
      labels = ReadLabels(note);
      ClickButton(note, "Ok");
    });
    window->ShowNote(message, "NOTE", 0);
    // Without this check a note that lost its text would pass, since a missing label is never
    // listed as cut.
    EXPECT_NE(std::find(labels.texts.begin(), labels.texts.end(), message), labels.texts.end())
        << message;
    EXPECT_TRUE(labels.cut.empty()) << message;
  }
}

// The origin is half the screen minus half the window, each half truncated before the subtraction.
// Halving the difference instead would give (640 - 211) / 2 = 214 rather than 215.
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
    // The window starts away from the corner at (100, 50), so a result that depended on its old
    // position would show up.
    const platform::Rect window{100, 50, 100 + c.windowWidth, 50 + c.windowHeight};
    EXPECT_EQ(CentredOrigin(window, c.screenWidth, c.screenHeight), c.origin)
        << c.windowWidth << "x" << c.windowHeight << " on " << c.screenWidth << "x"
        << c.screenHeight;
  }
}

TEST(PlaceOnScreenTest, CentredWhenItFitsElseAtTheAvailableAreasCorner) {
  struct Case {
    const char* name;
    int windowWidth, windowHeight;
    platform::Rect available;
    // The flag is true when the window did not fit and went to the corner of the available area.
    Placement placed;
  };
  const platform::Rect screen{0, 0, 640, 480};
  // Fitting is judged against the available area, but centring uses the whole screen. Beside a
  // panel 30 pixels high the top is still 240 - 33 = 207. A height of 460 would fit the 480 pixel
  // screen but not the 450 that are free, so that window goes to (0, 30).
  const Case cases[] = {
      {"fits", 211, 67, screen, {{215, 207}, false}},
      {"exactly the screen", 640, 480, screen, {{0, 0}, false}},
      // Centred on the screen, panels or not, whenever it fits the free part.
      {"fits beside a panel", 211, 67, {0, 30, 640, 480}, {{215, 207}, false}},
      {"a pixel too wide", 641, 100, screen, {{0, 0}, true}},
      {"a pixel too tall", 100, 481, screen, {{0, 0}, true}},
      {"too tall for the free part", 300, 460, {0, 30, 640, 480}, {{0, 30}, true}},
      {"far too big", 752, 532, {0, 0, 512, 384}, {{0, 0}, true}},
  };
  for (const Case& c : cases) {
    const platform::Rect window{100, 50, 100 + c.windowWidth, 50 + c.windowHeight};
    EXPECT_EQ(PlaceOnScreen(window, 640, 480, c.available), c.placed) << c.name;
  }
}

// Runs CentreOnScreen on a real window with the sizes used in the tables above. The frame's size
// depends on the platform, so a first window measures it and a second is made to match.
TEST_F(DialogsTest, AWindow211PixelsWideOnA640PixelScreenGoesTo215) {
  app.overrideScreenSize(640, 480);
  // The application is shared by all tests and TearDown does not restore the base units, so they
  // are kept here and put back at the end.
  const int savedBaseX = app.dialogBaseX();
  const int savedBaseY = app.dialogBaseY();
  // A dialog unit is a quarter of the horizontal base and an eighth of the vertical one, so
  // template sizes can be read as pixels.
  app.setDialogBaseUnits(4, 8);  // one pixel a unit
  constexpr std::uint32_t kStyle = platform::style::kPopup | platform::style::kCaption;

  // The frame the platform puts around a shown window, so the next one is 211 x 67 in all.
  const platform::DialogTemplate probe{"CENTRE_PROBE", "probe", 0, 0, 100, 40, kStyle, "", {}};
  app.registerTemplates(std::span(&probe, 1));
  platform::Window probeWindow(app, "CENTRE_PROBE");
  ASSERT_TRUE(probeWindow.create());
  probeWindow.show();
  // Measured after show(), once the frame exists. If it adds 8 pixels across, the next template
  // asks for 211 - 8 = 203.
  const int frameWidth = probeWindow.windowRect().width() - probeWindow.clientWidth();
  const int frameHeight = probeWindow.windowRect().height() - probeWindow.clientHeight();

  const platform::DialogTemplate sized{"CENTRE_211",     "211",  3,  4, 211 - frameWidth,
                                       67 - frameHeight, kStyle, "", {}};
  app.registerTemplates(std::span(&sized, 1));
  platform::Window window(app, "CENTRE_211");
  ASSERT_TRUE(window.create());
  window.show();
  // The expected position holds only for this exact size, so the test stops here if the frame came
  // out differently.
  ASSERT_EQ(window.windowRect().width(), 211);
  ASSERT_EQ(window.windowRect().height(), 67);
  CentreOnScreen(window);
  const platform::Rect placed = window.windowRect();
  EXPECT_EQ(placed.left, 215);  // 320 - 105
  EXPECT_EQ(placed.top, 207);   // 240 - 33
  // Centring may move the window but must not resize it.
  EXPECT_EQ(placed.width(), 211);
  EXPECT_EQ(placed.height(), 67);
  app.setDialogBaseUnits(savedBaseX, savedBaseY);
}

}  // namespace
}  // namespace lexigrid::test
