// PuzzleLoader.cpp: reading the puzzle book or saved book, and starting the chosen puzzle.
#include "ui/PuzzleLoader.h"

#include <string>

#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/PuzzleSession.h"
#include "ui/GameNotes.h"

namespace lexigrid {

// Reads a book or starts a puzzle from the kind and names held in the game state, telling a
// failure in a note. OpenBook answers by its return value, StartPuzzle through loadOk.
PuzzleLoader::PuzzleLoader(GameState& state, WindowDialogs& dialogs, ClockControl& clock,
                           KeyboardSelection& keyboard)
    : state_(state), dialogs_(dialogs), clock_(clock), keyboard_(keyboard) {}

bool PuzzleLoader::OpenBook() {
  // With the base name LEXIGRID this gives LEXIGRID.BK for the puzzle book and LEXIGRID.SBK
  // otherwise.
  const std::string name =
      state_.bookBaseName + (state_.bookKind == BookKind::PuzzleBook ? ".BK" : ".SBK");
  switch (ReadBook(state_, name)) {
    case kFileNotFound:
      dialogs_.ShowNote(kBookNotFound);
      return false;
    case kFileCorrupted:
      dialogs_.ShowNote(kBookCorrupted);
      return false;
    default:
      return true;
  }
}

void PuzzleLoader::StartPuzzle() {
  // Cleared first, so a success left by an earlier puzzle cannot pass for this one's.
  state_.loadOk = false;
  if (state_.clockRunning) {
    clock_.stopClock();
    clock_.showClockText("00:00");
  }
  switch (LoadPuzzleFile(state_, state_.currentFileName + ".PZ")) {
    case kFileNotFound:
      dialogs_.ShowNote(kPuzzleFileNotFound);
      return;
    case kFileCorrupted:
      dialogs_.ShowNote(kPuzzleFileCorrupted);
      return;
    default:
      break;
  }
  // Neither failure came back: the session is set up before its clock starts.
  StartLoadedPuzzle(state_);
  clock_.startClock();
  keyboard_.ResetBoardCursor();
}

}  // namespace lexigrid
