// ClosingTest.cpp: closing the main window and Exit, with and without progress to lose.
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/Messages.h"
#include "resources/ControlIds.h"
#include "tests/ui/shell/ShellTestSupport.h"
#include "ui/PuzzleApp.h"
#include "platform/WindowProbe.h"

namespace lexigrid::test {
namespace {

// Log entry as the modal hook in ShellTest::SetUp writes it: the caption, then the note's text.
// Both tests compare it whole, so a change in either part fails them.
const std::string kWarning = "dialog WARNING: Current puzzle will be lost!";

enum class Way { CloseRequest, EscapeKey, ExitButton };

const char* Name(Way way) {
  switch (way) {
    case Way::CloseRequest:
      return "close request";
    case Way::EscapeKey:
      return "Escape";
    case Way::ExitButton:
      return "Exit button";
  }
  return "?";
}

// Escape goes to the main window's own widget and Exit gets a real mouse click, so both pass
// through normal input handling. If a question is asked, this returns only after the queued answer
// has closed it.
void Close(BoardWindow& window, Way way) {
  switch (way) {
    case Way::CloseRequest:
      window.requestClose();
      break;
    case Way::EscapeKey:
      QTest::keyClick(window.widget(), Qt::Key_Escape);
      break;
    case Way::ExitButton:
      QTest::mouseClick(platform::ItemWidget(window, ids::kExit), Qt::LeftButton);
      break;
  }
}

struct CloseCase {
  const char* phase;
  bool puzzleActive;
  bool unsavedProgress;
  const char* answer;  // nullptr: nothing may be asked
  bool closes;
};

// The flags are varied separately: the completed puzzle still has unsavedProgress set, yet closes
// unasked because puzzleActive is false. A question needs both flags.
const CloseCase kCases[] = {
    // Nothing to lose: closes at once.
    {"no puzzle", false, false, nullptr, true},
    {"puzzle with nothing found since loading", true, false, nullptr, true},
    {"completed puzzle", false, true, nullptr, true},
    // Unsaved progress: only "Ok" lets the game end.
    {"unsaved progress, Cancel", true, true, "Cancel", false},
    {"unsaved progress, Ok", true, true, "Ok", true},
};

using ClosingTest = ShellTest;

TEST_F(ClosingTest, AsksOnlyWhenProgressWouldBeLostAndOnlyOkEnds) {
  for (Way way : {Way::CloseRequest, Way::EscapeKey, Way::ExitButton}) {
    for (const CloseCase& c : kCases) {
      SCOPED_TRACE(std::string(Name(way)) + ", " + c.phase);
      std::unique_ptr<BoardWindow> window = MakeMainWindow();
      // Set only after MakeMainWindow, because making the window resets both flags to false.
      state.puzzleActive = c.puzzleActive;
      state.unsavedProgress = c.unsavedProgress;
      state.wordList->append("OTTER");
      state.elapsedSeconds = 42;
      // Drops the about box's beep and dialog, which MakeMainWindow has just logged.
      events.clear();
      // Queued before closing, since the dialog takes its answer while Close is still running.
      // With nullptr the queue stays empty, so a question nobody expected is logged and cancelled.
      if (c.answer != nullptr) Answer(Click(c.answer));

      Close(*window, way);

      std::vector<std::string> expected;
      if (c.answer != nullptr) expected = {"beep 32", kWarning};
      EXPECT_EQ(events, expected);  // asked once at most
      // An answer left over would mean that the question never came.
      EXPECT_EQ(pendingAnswers(), 0);
      EXPECT_EQ(window->isCreated(), !c.closes);
      if (!c.closes) {
        // Cancel keeps everything as it was.
        EXPECT_TRUE(window->widget()->isVisible());
        EXPECT_TRUE(state.puzzleActive);
        EXPECT_TRUE(state.unsavedProgress);
        EXPECT_EQ(state.wordList->count(), 1);
        EXPECT_EQ(state.elapsedSeconds, 42);
      }
    }
  }
}

TEST_F(ClosingTest, ExitAnsweredOkEndsTheMessageLoop) {
  Answer(Click("Ok"));  // the about box
  PuzzleApp puzzleApp(app, state);
  std::unique_ptr<BoardWindow> window = puzzleApp.InitMainWindow();
  // InitMainWindow returns a window that is not yet created, so the closing has to wait until
  // app.run is processing events. The zero timer fires there, and the references it captures stay
  // valid because run blocks until the loop ends.
  QTimer::singleShot(0, [&] {
    state.puzzleActive = true;
    state.unsavedProgress = true;
    events.clear();
    Answer(Click("Ok"));
    platform::Dispatch(*window, platform::Message{.msg = platform::Msg::Command, .id = ids::kExit});
  });
  // Returning at all shows that the accepted warning ended the loop.
  EXPECT_EQ(app.run(*window), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"beep 32", kWarning}));
  EXPECT_FALSE(window->isCreated());
}

}  // namespace
}  // namespace lexigrid::test
