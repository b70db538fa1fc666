// PuzzleWriter.cpp: the puzzle file's lines, through the game's own line file.
#include "tools/maker/PuzzleWriter.h"

#include "files/FileHeader.h"
#include "files/MakerLine.h"
#include "files/TextLineFile.h"

namespace lexigrid::maker {

// Writes a made puzzle line by line into a replacement file; a failure raised on the way skips
// close, so a partly written puzzle is not finished under its name.
void WritePuzzleFile(const std::string& name, const MadePuzzle& puzzle) {
  TextLineFile file;
  file.openForReplacing(name);
  WritePuzzleLines(file, puzzle);
  file.close();
}

void WritePuzzleLines(TextLineFile& file, const MadePuzzle& puzzle) {
  WriteFileHeader(file, kPuzzleFileHeader);
  file.writeTextLine(puzzle.letterLine);
  // No word count goes before these records, so each word needs exactly these four lines in this
  // order.
  for (const MadeWord& word : puzzle.words) {
    file.writeTextLine(word.shown);
    file.writeIntegerLine(word.ring.startCell);
    file.writeIntegerLine(word.ring.endCell);
    file.writeIntegerLine(word.ring.direction);
  }
}

}  // namespace lexigrid::maker
