// BlockedRepair.h: moving a placed word off a blocked word that crossing words spell.
#pragma once

#include <string>
#include <vector>

#include "tools/maker/BlockedWords.h"
#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {

// How many words one placement may have moved before it is placed afresh instead.
inline constexpr int kBlockedRepairMoves = 8;

// A complete placement (grid holds exactly the letters of words, placements[i] where
// letters[i] lies) on whose letters alone a blocked word reads outside every word cannot be
// mended by any filler. Rather than placing every word afresh, this moves one word of such
// a reading at a time to another position along steps where its letters fit, until no
// blocked word reads on the placed letters, so the other words keep their cells. A moved
// word never lies wholly on the letters of others, and after each move every word reads
// once on the placed letters. True when the placement is clean (at
// once, or after at most kBlockedRepairMoves moves), and also, untouched and without drawing
// from random, when a word already reads twice on the placed letters, which the filler
// rejects in its own way; false leaves grid and placements in an unspecified state. The same
// input and random state give the same result.
bool RepairBlockedReadings(Grid& grid, std::vector<Placement>& placements,
                           const std::vector<std::string>& letters, const std::vector<Step>& steps,
                           const BlockedWords& blocked, Prng& random);

// The same moves for a complete placement on whose letters alone one of its own words reads
// a second time, across the letters of others, which no filler can mend either: short words
// packed closely spell one another that way. True when words were moved and each word now
// reads once on the placed letters; false, grid and placements unspecified, when no word
// read twice or the moves could not mend it.
bool RepairSecondReadings(Grid& grid, std::vector<Placement>& placements,
                          const std::vector<std::string>& letters, const std::vector<Step>& steps,
                          Prng& random);

}  // namespace lexigrid::maker
