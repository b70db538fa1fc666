// PuzzleSession.h: a puzzle in the word stores: started from its file, cleared, one word removed.
#pragma once

#include "model/GameState.h"

namespace lexigrid {

// Copies the puzzle just read (gridLine, puzzleWordCount, puzzleWords) into the stores, which
// must be empty: 225 letter entries row by row (a grid line that stops short gives blank
// cells), then each word's text, start, end and direction in file order. Makes it the active
// puzzle with nothing found and nothing to save, and marks the clock as started; the caller
// starts the timer itself. elapsedSeconds is left as the caller set it.
void StartLoadedPuzzle(GameState& state);

// Empties all five stores and forgets the finds; no puzzle is active afterwards. wordsLeft and
// unsavedProgress are left as they were.
void ClearPuzzle(GameState& state);

// Removes row index (0 <= index < wordsLeft) from the four word stores, in the order wordList,
// startStore, endStore, directionStore, and counts one word fewer. Finding a word and
// replaying a saved find both shrink the stores through here, so they stay in step.
void RemoveWord(GameState& state, int index);

}  // namespace lexigrid
