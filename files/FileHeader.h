// FileHeader.h: the two lines every puzzle file, puzzle book and saved book begins with.
#pragma once

#include <string_view>

#include "files/TextLineFile.h"

namespace lexigrid {

// Writes firstLine (kPuzzleFileHeader or kBookFileHeader), then the maker's line.
void WriteFileHeader(TextLineFile& file, std::string_view firstLine);

// Reads the header of a file just opened for reading, each line cut to 50 characters: true
// when it is firstLine and then the maker's line. A first line that differs ends the check
// before the second is read.
bool ReadFileHeader(TextLineFile& file, std::string_view firstLine);

// Passes over both header lines of a file just opened for reading, whatever they hold.
void SkipFileHeader(TextLineFile& file);

}  // namespace lexigrid
