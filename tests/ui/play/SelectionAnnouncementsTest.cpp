// SelectionAnnouncementsTest.cpp: what the selection tells the screen reader's seam, and when.
//
// The pieces run here on their own, over a canvas of a plain image and a window that only
// records what is asked of it, so each announcement is seen in its order among the clock
// and the dialogs of a completion.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/GameState.h"
#include "model/PuzzleSession.h"
#include "platform/DeviceContext.h"
#include "ui/Announcements.h"
#include "ui/BoardCanvas.h"
#include "ui/BoardPainter.h"
#include "ui/ClockControl.h"
#include "ui/MouseSelection.h"
#include "ui/PointerCapture.h"
#include "ui/WindowDialogs.h"
#include "ui/WordFinder.h"

namespace lexigrid {
namespace {

using Log = std::vector<std::string>;

class ImageCanvas final : public BoardCanvas {
 public:
  platform::DeviceContext boardDC() override { return platform::DeviceContext(image_, {}); }
  void showPuzzleTitle(std::string_view) override {}
  void updateBoard() override {}

 private:
  QImage image_{800, 600, QImage::Format_RGB32};
};

class RecordingWindow final : public PointerCapture, public ClockControl, public WindowDialogs {
 public:
  explicit RecordingWindow(Log& log) : log_(log) {}
  void capturePointer() override {}
  void releasePointer() override {}
  void startClock() override {}
  void stopClock() override { log_.push_back("clock stopped"); }
  void showClockText(std::string_view) override {}
  std::int16_t ShowNote(std::string_view, std::string_view, unsigned) override { return 1; }
  int RunSelectDialog(std::string_view) override { return 2; }
  void ShowCompletion() override { log_.push_back("completion"); }
  void ShowMoreFun() override { log_.push_back("more fun"); }

 private:
  Log& log_;
};

class RecordingAnnouncements final : public Announcements {
 public:
  explicit RecordingAnnouncements(Log& log) : log_(log) {}
  void WordStarted(int column, int row) override {
    log_.push_back("started " + std::to_string(column) + "," + std::to_string(row));
  }
  void WordFound(std::string_view word, int wordsLeft) override {
    log_.push_back("found " + std::string(word) + ", " + std::to_string(wordsLeft) + " left");
  }
  void NothingMatched() override { log_.push_back("nothing matched"); }
  void WordDropped() override { log_.push_back("dropped"); }
  void PuzzleComplete() override { log_.push_back("complete"); }

 private:
  Log& log_;
};

// One step of play: a press or release at a cell (column, row), or at a pixel off the board,
// or the drag given up.
struct Step {
  enum Kind { Press, Release, PressOff, ReleaseOff, GiveUp } kind;
  int column = 0;
  int row = 0;
};

struct AnnouncementCase {
  const char* name;
  std::vector<Step> steps;
  Log expected;
};

// A puzzle in play, with the mouse selection and the finder over recording fakes.
// CAT along row 0 from column 0 to 2; DOG down column 0 from row 1 to 3.
struct SelectionRig {
  SelectionRig() {
    ChooseLayout(state, 800);
    // The letters run row by row; a word's cells are numbered down the columns.
    state.gridLine = "CAT" + std::string(12, 'X') + "D" + std::string(14, 'X') + "O" +
                     std::string(14, 'X') + "G" + std::string(179, 'X');
    state.puzzleWordCount = 2;
    state.puzzleWords[0] = PuzzleWord{"CAT", "1", "31", "1"};
    state.puzzleWords[1] = PuzzleWord{"DOG", "2", "4", "3"};
    StartLoadedPuzzle(state);
  }

  void Run(const Step& step) {
    const Rect16 r = CellRectangle(state.layout, step.column, step.row);
    const auto x = static_cast<std::int16_t>((r.left + r.right) / 2);
    const auto y = static_cast<std::int16_t>((r.top + r.bottom) / 2);
    const std::int16_t offX = static_cast<std::int16_t>(state.layout.firstCell.left - 5);
    switch (step.kind) {
      case Step::Press:
        return mouse.Press(x, y);
      case Step::Release:
        return mouse.Release(x, y);
      case Step::PressOff:
        return mouse.Press(offX, y);
      case Step::ReleaseOff:
        return mouse.Release(offX, y);
      case Step::GiveUp:
        return mouse.EndDrag();
    }
  }

  GameState state;
  Log log;
  ImageCanvas canvas;
  RecordingWindow window{log};
  RecordingAnnouncements announcements{log};
  BoardPainter painter{state, canvas};
  WordFinder finder{state, painter, window, window, announcements};
  MouseSelection mouse{state, canvas, window, painter, finder, announcements};
};

TEST(SelectionAnnouncementsTest, EachEndOfASelectionIsToldOnce) {
  // clang-format off
  const AnnouncementCase cases[] = {
    // A find, either way along the word.
    {"forwards", {{Step::Press, 0, 0}, {Step::Release, 2, 0}}, {"started 0,0", "found CAT, 1 left"}},
    {"backwards", {{Step::Press, 2, 0}, {Step::Release, 0, 0}}, {"started 2,0", "found CAT, 1 left"}},
    // Attempts that match nothing: no word there, or an end off the board.
    {"no word", {{Step::Press, 0, 0}, {Step::Release, 1, 1}}, {"started 0,0", "nothing matched"}},
    {"off the board", {{Step::Press, 0, 0}, {Step::ReleaseOff}}, {"started 0,0", "nothing matched"}},
    // A drag given up, and a press that starts none.
    {"given up", {{Step::Press, 0, 1}, {Step::GiveUp}, {Step::Release, 0, 3}}, {"started 0,1", "dropped"}},
    {"pressed off", {{Step::PressOff}, {Step::Release, 2, 0}, {Step::GiveUp}}, {}},
    // The last word: its find, then the clock, the two dialogs and the end of the puzzle.
    {"last word", {{Step::Press, 0, 0}, {Step::Release, 2, 0}, {Step::Press, 0, 3}, {Step::Release, 0, 1}},
     {"started 0,0", "found CAT, 1 left", "started 0,3", "found DOG, 0 left",
      "clock stopped", "completion", "more fun", "complete"}},
  };
  // clang-format on
  for (const AnnouncementCase& c : cases) {
    SelectionRig rig;
    for (const Step& step : c.steps) rig.Run(step);
    EXPECT_EQ(c.expected, rig.log) << c.name;
  }
}

}  // namespace
}  // namespace lexigrid
