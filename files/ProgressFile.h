// ProgressFile.h: the saved progress file (.SPZ): the clock count and the found words.
#pragma once

#include <string>

#include "model/GameState.h"

namespace lexigrid {

// Writes elapsedSeconds and found[0 .. foundCount - 1]; false only when the file cannot be created.
bool WriteProgress(const GameState& state, const std::string& fileName);

// Sets elapsedSeconds, foundCount and found from the file; false only when it is not found.
bool ReadProgress(GameState& state, const std::string& fileName);

}  // namespace lexigrid
