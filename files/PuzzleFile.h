// PuzzleFile.h: reads a puzzle file (.PZ) into the game state.
#pragma once

#include <cstdint>
#include <string>

#include "model/GameState.h"

namespace lexigrid {

// kFileRead, kFileNotFound or kFileCorrupted (damaged header lines, or a file larger than any
// puzzle file: FileBounds.h). Only kFileRead writes gridLine,
// puzzleWordCount and puzzleWords; the other results leave the state untouched.
std::int16_t LoadPuzzleFile(GameState& state, const std::string& fileName);

}  // namespace lexigrid
