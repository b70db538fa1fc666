// PuzzleFile.cpp: reading a puzzle file's header, letter line and word records.
#include "files/PuzzleFile.h"

#include <vector>

#include "files/FileBounds.h"
#include "files/FileHeader.h"
#include "files/MakerLine.h"
#include "files/ReadResult.h"
#include "files/TextLineFile.h"

namespace lexigrid {

std::int16_t LoadPuzzleFile(GameState& state, const std::string& fileName) {
  if (!ProbeFile(fileName)) return kFileNotFound;
  TextLineFile file;
  file.openForReading(fileName);
  if (file.largerThan(kMaxGameFileBytes) || !ReadFileHeader(file, kPuzzleFileHeader)) {
    file.close();
    return kFileCorrupted;
  }
  std::string gridLine = file.readTextLine(kGridLineMax);
  // The table holds 100 records; a longer file gives its first 100 and the rest is not read.
  std::vector<PuzzleWord> words;
  while (words.size() < static_cast<std::size_t>(kMaxPuzzleWords) && !file.atEnd()) {
    PuzzleWord& word = words.emplace_back();
    word.text = file.readTextLine(kWordTextChars);
    word.start = file.readTextLine(kWordNumberChars);
    word.end = file.readTextLine(kWordNumberChars);
    word.direction = file.readTextLine(kWordNumberChars);
  }
  file.close();
  // Records beyond the new count keep what an earlier, longer puzzle left in them.
  state.gridLine = std::move(gridLine);
  state.puzzleWordCount = static_cast<std::int16_t>(words.size());
  std::move(words.begin(), words.end(), state.puzzleWords.begin());
  return kFileRead;
}

}  // namespace lexigrid
