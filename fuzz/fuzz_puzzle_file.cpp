// fuzz_puzzle_file.cpp: loading any bytes as a puzzle file stays within the state's tables.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"

using namespace lexigrid;

// Loads arbitrary bytes as a puzzle and checks the state against its limits. The load must end as
// read or corrupted, and a corrupted one must leave the fresh state without words or letter line.
// Counts and lengths are checked after either result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("FUZZ.PZ", data, size);
  GameState state;
  const std::int16_t result = LoadPuzzleFile(state, "FUZZ.PZ");
  if (result != kFileRead && result != kFileCorrupted) fuzz::Broken("unexpected result");
  if (result == kFileCorrupted && (state.puzzleWordCount != 0 || !state.gridLine.empty())) {
    fuzz::Broken("a corrupted file changed the state");
  }
  if (state.puzzleWordCount < 0 || state.puzzleWordCount > kMaxPuzzleWords)
    fuzz::Broken("word count");
  if (state.gridLine.size() > static_cast<std::size_t>(kGridLineMax)) fuzz::Broken("letter line");
  // The range check on the count must come first, since it bounds the indexes used here.
  for (int i = 0; i < state.puzzleWordCount; ++i) {
    const PuzzleWord& word = state.puzzleWords[static_cast<std::size_t>(i)];
    if (word.text.size() > kWordTextChars || word.start.size() > kWordNumberChars ||
        word.end.size() > kWordNumberChars || word.direction.size() > kWordNumberChars) {
      fuzz::Broken("field wider than its width");
    }
  }
  return 0;
}
