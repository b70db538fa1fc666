// fuzz_progress.cpp: any bytes as a progress file: the table stays in bounds and a save reads back.
#include <cstddef>
#include <climits>
#include <cstdint>

#include "FuzzFolder.h"
#include "files/FatalFileError.h"
#include "files/ProgressFile.h"

using namespace lexigrid;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("FUZZ.SPZ", data, size);
  GameState state;
  try {
    if (!ReadProgress(state, "FUZZ.SPZ")) fuzz::Broken("the progress file was not found");
  } catch (const FatalFileError& e) {
    if (e.errorNumber() != 106) fuzz::Broken("a fatal error other than a bad token");
    return 0;
  }
  if (state.foundCount < 0 || state.foundCount > kMaxFoundWords) fuzz::Broken("found count");
  if (!WriteProgress(state, "FUZZ.SPZ")) fuzz::Broken("the progress file was not written");
  GameState again;
  if (!ReadProgress(again, "FUZZ.SPZ")) fuzz::Broken("the written file was not found");
  if (again.elapsedSeconds != state.elapsedSeconds || again.foundCount != state.foundCount ||
      again.found != state.found) {
    fuzz::Broken("a save did not read back as written");
  }
  return 0;
}
