// ProgressFile.h: the saved progress file (.SPZ): the clock count and the found words.
#pragma once

#include <cstdint>
#include <string>

#include "files/TextLineFile.h"
#include "model/GameState.h"

namespace lexigrid {

// Writes elapsedSeconds and found[0 .. foundCount - 1]; false only when the file cannot be created.
bool WriteProgress(const GameState& state, const std::string& fileName);

// The progress file's lines, to a file open for writing: elapsedSeconds, then four lines
// per found word.
void WriteProgressLines(TextLineFile& file, const GameState& state);

// Sets elapsedSeconds, foundCount and found from the file: kFileRead; kFileNotFound when it
// is missing (or read-only); kFileCorrupted when a line holds a token that is not a number
// or the file is larger than any progress file (FileBounds.h). Only kFileRead changes state.
std::int16_t ReadProgressFile(GameState& state, const std::string& fileName);

}  // namespace lexigrid
