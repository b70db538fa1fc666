// PuzzleSession.cpp: starting and clearing a puzzle in the word stores, and removing one word.
#include "model/PuzzleSession.h"

#include <cstddef>
#include <string>

#include "model/BoardGeometry.h"

namespace lexigrid {
// Moves a puzzle through the word stores: filled at the start, shrunk by one row per find, emptied
// at the end. Row k of the four word stores describes one word, so they must change together.
// Starting appends, so leftover entries would shift every index.
void StartLoadedPuzzle(GameState& state) {
  state.wordsLeft = state.puzzleWordCount;
  for (int p = 0; p < kCellCount; ++p) {
    const std::size_t at = static_cast<std::size_t>(p);
    const char letter = at < state.gridLine.size() ? state.gridLine[at] : ' ';
    state.letterStore->append(std::string(1, letter));
  }
  for (int k = 0; k < state.wordsLeft; ++k) {
    const PuzzleWord& word = state.puzzleWords[static_cast<std::size_t>(k)];
    state.wordList->append(word.text);
    state.startStore->append(word.start);
    state.endStore->append(word.end);
    state.directionStore->append(word.direction);
  }
  state.puzzleActive = true;
  state.loadOk = true;
  state.unsavedProgress = false;
  // A restore has to set its saved count after this, or ReplayFoundWords finds nothing to replay.
  state.foundCount = 0;
  state.clockRunning = true;
}

void ClearPuzzle(GameState& state) {
  state.wordList->clear();
  state.letterStore->clear();
  state.startStore->clear();
  state.endStore->clear();
  state.directionStore->clear();
  state.foundCount = 0;
  state.puzzleActive = false;
}

void RemoveWord(GameState& state, int index) {
  // Later rows move up by one, so a find's listIndex holds only at its own point in the order.
  state.wordList->remove(index);
  state.startStore->remove(index);
  state.endStore->remove(index);
  state.directionStore->remove(index);
  --state.wordsLeft;
}

}  // namespace lexigrid
