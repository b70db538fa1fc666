// PuzzleWriter.h: writing a made puzzle as a puzzle file, whole or not at all.
#pragma once

#include <string>

#include "files/TextLineFile.h"
#include "tools/maker/PuzzleMaker.h"

namespace lexigrid::maker {

// Writes the puzzle file name (a plain name of the current folder): its two header lines,
// the 225 letters, and four lines per word (text, start cell, end cell, direction code).
// The file is written beside name and put in its place only when complete. Raises
// FatalFileError when the disk refuses; name then keeps what it held.
void WritePuzzleFile(const std::string& name, const MadePuzzle& puzzle);

// The same lines, to a file open for writing.
void WritePuzzleLines(TextLineFile& file, const MadePuzzle& puzzle);

}  // namespace lexigrid::maker
