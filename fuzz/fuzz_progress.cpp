// fuzz_progress.cpp: any bytes as a progress file: the table stays in bounds and a save reads back.
#include <algorithm>
#include <cstddef>
#include <climits>
#include <cstdint>

#include "FuzzFolder.h"
#include "files/ProgressFile.h"
#include "files/ReadResult.h"

using namespace lexigrid;

// Reads arbitrary bytes as progress, then saves the result and reads it into a fresh state. The
// first state starts with marker values, so a corrupted result can be shown to have left them
// alone. A successful read must give a find count in bounds before the round trip is compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("FUZZ.SPZ", data, size);
  GameState state;
  state.elapsedSeconds = 7;
  state.foundCount = 1;
  state.found[0] = {9, 9, 9, 9};
  const auto foundBefore = state.found;
  switch (ReadProgressFile(state, "FUZZ.SPZ")) {
    case kFileNotFound:
      // Broken does not return, so control cannot fall into the next case.
      fuzz::Broken("the progress file was not found");
    case kFileCorrupted:
      if (state.elapsedSeconds != 7 || state.foundCount != 1 || state.found != foundBefore) {
        fuzz::Broken("a damaged progress file changed the state");
      }
      return 0;
    default:
      break;
  }
  if (state.foundCount < 0 || state.foundCount > kMaxFoundWords) fuzz::Broken("found count");
  if (!WriteProgress(state, "FUZZ.SPZ")) fuzz::Broken("the progress file was not written");
  GameState again;
  if (ReadProgressFile(again, "FUZZ.SPZ") != kFileRead)
    fuzz::Broken("the written file was not found");
  // Counts are compared before the finds, so both ranges have the same length.
  if (again.elapsedSeconds != state.elapsedSeconds || again.foundCount != state.foundCount ||
      !std::equal(state.found.begin(), state.found.begin() + state.foundCount,
                  again.found.begin())) {
    fuzz::Broken("a save did not read back as written");
  }
  return 0;
}
