// ProgressFile.cpp: writing and reading the clock count and the found words of a saved puzzle.
#include "files/ProgressFile.h"

#include <algorithm>
#include <vector>

#include "files/TextLineFile.h"

namespace lexigrid {

bool WriteProgress(const GameState& state, const std::string& fileName) {
  // A previous save is never emptied first: the new file replaces it only once it is wholly
  // on disk, and a read-only one gives false before anything is written.
  if (!PrepareForReplacing(fileName)) return false;
  TextLineFile file;
  file.openForReplacing(fileName);
  file.writeIntegerLine(state.elapsedSeconds);
  const int count = std::clamp<int>(state.foundCount, 0, kMaxFoundWords);
  for (int i = 0; i < count; ++i) {
    const FoundWord& word = state.found[static_cast<std::size_t>(i)];
    file.writeIntegerLine(word.listIndex);
    file.writeIntegerLine(word.startCell);
    file.writeIntegerLine(word.endCell);
    file.writeIntegerLine(word.direction);
  }
  file.close();
  return true;
}

namespace {

// Record fields keep the low 16 bits of the value read.
std::int16_t ReadField(TextLineFile& file) {
  return static_cast<std::int16_t>(file.readIntegerLine());
}

}  // namespace

bool ReadProgress(GameState& state, const std::string& fileName) {
  if (!ProbeFile(fileName)) return false;
  TextLineFile file;
  file.openForReading(fileName);
  const std::int32_t elapsed = file.readIntegerLine();
  // The table holds 100 records; a longer file gives its first 100 and the rest is not read.
  std::vector<FoundWord> found;
  while (found.size() < static_cast<std::size_t>(kMaxFoundWords) && !file.atEnd()) {
    FoundWord& word = found.emplace_back();
    word.listIndex = ReadField(file);
    word.startCell = ReadField(file);
    word.endCell = ReadField(file);
    word.direction = ReadField(file);
  }
  file.close();
  state.elapsedSeconds = elapsed;
  state.foundCount = static_cast<std::int16_t>(found.size());
  std::copy(found.begin(), found.end(), state.found.begin());
  return true;
}

}  // namespace lexigrid
