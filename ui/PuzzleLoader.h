// PuzzleLoader.h: reading the puzzle book or saved book, and starting the chosen puzzle.
#pragma once

#include "model/GameState.h"
#include "ui/ClockControl.h"
#include "ui/KeyboardSelection.h"
#include "ui/WindowDialogs.h"

namespace lexigrid {

// Failures are told to the player in a note and leave the game as it was.
class PuzzleLoader {
 public:
  // Every argument outlives the loader.
  PuzzleLoader(GameState& state, WindowDialogs& dialogs, ClockControl& clock,
               KeyboardSelection& keyboard);

  // Reads bookBaseName + ".BK" or ".SBK", as bookKind says, into the state's book. False,
  // after a note, when it is missing or damaged.
  bool OpenBook();
  // Loads currentFileName + ".PZ" and starts it: its clock runs on from elapsedSeconds as
  // the caller left it, the cursor is on the top-left cell. A clock still running is stopped
  // and shows "00:00" first. loadOk says whether it started; a missing or damaged file is
  // told in a note.
  void StartPuzzle();

 private:
  GameState& state_;
  WindowDialogs& dialogs_;
  ClockControl& clock_;
  KeyboardSelection& keyboard_;
};

}  // namespace lexigrid
