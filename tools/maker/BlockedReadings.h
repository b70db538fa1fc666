// BlockedReadings.h: the blocked words a puzzle shows outside its own words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/BlockedWords.h"
#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/PuzzleMaker.h"

namespace lexigrid::maker {

// The cells of a ring record as a placement read from its start cell; nullopt when the
// record names no ring (cells outside 1..225, a code outside 1..4, or an end that is not on
// the code's line from the start, past it).
std::optional<Placement> PlacementOfRing(const RingRecord& ring);

// Every reading of blocked on grid that does not lie wholly on the cells of one of words:
// a puzzle's own words are the user's, so a blocked word inside one of them stays.
std::vector<BlockedReading> ShownBlockedReadings(const Grid& grid,
                                                 const std::vector<Placement>& words,
                                                 const BlockedWords& blocked);

// The same for a puzzle as its file holds it: letterLine is its 225 letters row by row
// (anything other than A-Z reads as no letter; a short line is padded with none), words its
// ring records, of which those that name no ring excuse nothing.
std::vector<BlockedReading> ShownBlockedReadings(std::string_view letterLine,
                                                 const std::vector<RingRecord>& words,
                                                 const BlockedWords& blocked);

// The same for a made puzzle, which the studio marks in its preview.
std::vector<BlockedReading> ShownBlockedReadings(const MadePuzzle& puzzle,
                                                 const BlockedWords& blocked);

// How a reading is named to a user: the word in quotes, its first cell as the puzzle file
// numbers it with its row and column (counted from 1), and its direction, e.g.
// "\"WORD\" from cell 37 (row 7, column 3) reading up-left".
std::string DescribeReading(const BlockedReading& reading);

}  // namespace lexigrid::maker
