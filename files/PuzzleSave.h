// PuzzleSave.h: the game's Save: the progress file and the saved book changed as one.
#pragma once

#include <string>

#include "model/GameState.h"

namespace lexigrid {

// Writes the progress of the puzzle in play to progressName and lists state.currentTitle
// and state.currentFileName in the saved book savedBookName (as AppendToBook would), each
// written whole beside its name first. True when both are in place ("Puzzle has been
// saved!"). False ("Unable to save puzzle!") when either file cannot take the save, the
// saved book cannot be read through, or a rename is refused: both files are then as they
// were, byte for byte. A write the disk refuses (creating, writing, syncing or closing a new
// file) raises FatalFileError, likewise with both files as they were. New files left by
// an earlier save that was killed midway are removed first.
bool SavePuzzle(GameState& state, const std::string& progressName,
                const std::string& savedBookName);

}  // namespace lexigrid
