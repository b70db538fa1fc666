// PuzzleLoading.cpp: reading a book and starting the chosen puzzle in the window.
#include <string>

#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/PuzzleSession.h"
#include "platform/Messages.h"
#include "resources/ControlIds.h"
#include "ui/BoardWindow.h"

namespace lexigrid {
namespace {}  // namespace

// Gives the window its own book reading and puzzle start, both working on the game state and
// ending early, after an error note, when a file is missing or corrupted. OpenBook returns the
// outcome; StartPuzzle leaves it in loadOk.
bool BoardWindow::OpenBook() {
  const std::string name =
      state_.bookBaseName + (state_.bookKind == BookKind::PuzzleBook ? ".BK" : ".SBK");
  switch (ReadBook(state_, name)) {
    case kFileNotFound:
      ShowNote("Puzzle Book not found!", "ERROR", platform::kBeepQuestion);
      return false;
    case kFileCorrupted:
      ShowNote("Puzzle Book has been corrupted!", "ERROR", platform::kBeepQuestion);
      return false;
    default:
      return true;
  }
}

void BoardWindow::StartPuzzle() {
  state_.loadOk = false;
  // Stopped ahead of the load, so the previous puzzle's time does not run on behind an error note.
  if (state_.clockRunning) {
    StopClock();
    setItemText(ids::kClock, "00:00");
  }
  switch (LoadPuzzleFile(state_, state_.currentFileName + ".PZ")) {
    case kFileNotFound:
      ShowNote("Puzzle file not found!", "ERROR", platform::kBeepQuestion);
      return;
    case kFileCorrupted:
      ShowNote("Puzzle file has been corrupted!", "ERROR", platform::kBeepQuestion);
      return;
    default:
      break;
  }
  // Both failures have returned by now, so the clock starts and the cursor is reset only for a
  // puzzle that was read.
  StartLoadedPuzzle(state_);
  StartClock();
  ResetBoardCursor();
}

}  // namespace lexigrid
