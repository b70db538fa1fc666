// ProgressReplay.h: a restore's replay of saved finds on a freshly started puzzle, checked first.
#pragma once

#include "model/GameState.h"

namespace lexigrid {

// Replays found[0 .. foundCount - 1], as a progress file left them, on the stores of a freshly
// started puzzle: each record's row leaves the stores, in saved order, then entry 0 of
// wordList is selected. Every record is checked before anything is removed: its listIndex
// must name a row still left at that point of the replay, and its cells and direction must be
// those that finding that row records (both cells on the board). On any mismatch nothing is
// removed, foundCount and elapsedSeconds become 0, and the result is false: the puzzle stays
// as started, to be played from its beginning.
bool ReplayFoundWords(GameState& state);

}  // namespace lexigrid
