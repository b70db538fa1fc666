// WordFinder.h: where a finished drag becomes a ring, and the last ring ends the puzzle.
#pragma once

#include "model/GameState.h"
#include "ui/Announcements.h"
#include "ui/BoardPainter.h"
#include "ui/ClockControl.h"
#include "ui/WindowDialogs.h"

namespace lexigrid {

// Matches the two cells of a selection against the remaining words. A match is recorded as
// found and ringed; with the last word the clock stops, the congratulation and the offer of
// more puzzles are shown, and only then is the puzzle over.
class WordFinder {
 public:
  // Every argument outlives the finder.
  WordFinder(GameState& state, BoardPainter& painter, ClockControl& clock, WindowDialogs& dialogs,
             Announcements& announcements);

  // pressCell and releaseCell are the cells under the two ends of a selection that lay on
  // the board.
  void FinishSelection(CellId pressCell, CellId releaseCell);

 private:
  void CompletePuzzle();

  GameState& state_;
  BoardPainter& painter_;
  ClockControl& clock_;
  WindowDialogs& dialogs_;
  Announcements& announcements_;
};

}  // namespace lexigrid
