// ProgressFile.cpp: writing and reading the clock count and the found words of a saved puzzle.
#include "files/ProgressFile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "files/FileBounds.h"
#include "files/ReadResult.h"

namespace lexigrid {

bool WriteProgress(const GameState& state, const std::string& fileName) {
  // A previous save is never emptied first: the new file replaces it only once it is wholly
  // on disk, and a read-only one gives false before anything is written.
  if (!PrepareForReplacing(fileName)) return false;
  TextLineFile file;
  file.openForReplacing(fileName);
  WriteProgressLines(file, state);
  file.close();
  return true;
}

void WriteProgressLines(TextLineFile& file, const GameState& state) {
  file.writeIntegerLine(state.elapsedSeconds);
  const int count = std::clamp<int>(state.foundCount, 0, kMaxFoundWords);
  for (int i = 0; i < count; ++i) {
    const FoundWord& word = state.found[static_cast<std::size_t>(i)];
    file.writeIntegerLine(word.listIndex);
    file.writeIntegerLine(word.startCell);
    file.writeIntegerLine(word.endCell);
    file.writeIntegerLine(word.direction);
  }
}

namespace {

// Record fields keep the low 16 bits of the value read; no value for a token that is not a
// number.
std::optional<std::int16_t> ReadField(TextLineFile& file) {
  const std::optional<std::int32_t> value = file.tryReadIntegerLine();
  if (!value) return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

}  // namespace

std::int16_t ReadProgressFile(GameState& state, const std::string& fileName) {
  if (!ProbeFile(fileName)) return kFileNotFound;
  TextLineFile file;
  file.openForReading(fileName);
  if (file.largerThan(kMaxGameFileBytes)) {
    file.close();
    return kFileCorrupted;
  }
  const std::optional<std::int32_t> elapsed = file.tryReadIntegerLine();
  // The table holds 100 records; a longer file gives its first 100 and the rest is not read.
  std::vector<FoundWord> found;
  bool damaged = !elapsed;
  while (!damaged && found.size() < static_cast<std::size_t>(kMaxFoundWords) && !file.atEnd()) {
    std::optional<std::int16_t> fields[4];
    for (auto& field : fields) {
      field = ReadField(file);
      if (!field) break;
    }
    damaged = !fields[0] || !fields[1] || !fields[2] || !fields[3];
    if (!damaged) found.push_back({*fields[0], *fields[1], *fields[2], *fields[3]});
  }
  file.close();
  if (damaged) return kFileCorrupted;
  state.elapsedSeconds = *elapsed;
  state.foundCount = static_cast<std::int16_t>(found.size());
  std::copy(found.begin(), found.end(), state.found.begin());
  return kFileRead;
}

}  // namespace lexigrid
