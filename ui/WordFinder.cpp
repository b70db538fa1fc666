// WordFinder.cpp: where a finished drag becomes a ring, and the last ring ends the puzzle.
#include "ui/WordFinder.h"

#include <string>

#include "model/WordMatching.h"

namespace lexigrid {

WordFinder::WordFinder(GameState& state, BoardPainter& painter, ClockControl& clock,
                       WindowDialogs& dialogs, Announcements& announcements)
    : state_(state),
      painter_(painter),
      clock_(clock),
      dialogs_(dialogs),
      announcements_(announcements) {}

void WordFinder::FinishSelection(CellId pressCell, CellId releaseCell) {
  if (!MatchSelection(state_, pressCell, releaseCell)) {
    announcements_.NothingMatched();
    return;
  }
  // The match selected the word's entry; it leaves the list when it is recorded.
  const std::string word(state_.wordList->entry(state_.wordList->selectedIndex()));
  const bool complete =
      RecordFoundWord(state_, [this](std::int16_t direction) { painter_.DrawRing(direction); });
  announcements_.WordFound(word, state_.wordsLeft);
  if (complete) CompletePuzzle();
}

void WordFinder::CompletePuzzle() {
  // The clock stops at what it shows.
  clock_.stopClock();
  dialogs_.ShowCompletion();
  dialogs_.ShowMoreFun();
  state_.puzzleActive = false;
  announcements_.PuzzleComplete();
}

}  // namespace lexigrid
