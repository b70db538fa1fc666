// GridFiller.h: the random letters around the placed words, drawn so each word reads once and
// no blocked word reads at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/BlockedWords.h"
#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {

// How many times the filler of one grid may be redrawn before the placement is given up.
inline constexpr int kFillerRounds = 500;

// Fills the empty cells of grid with letters, half of them drawn from A-Z and half from
// pool (the puzzle's own letters, so the filler looks like the words), then redraws the
// filler cells of every extra reading of a word until each word of letters can be read
// only where placements puts it, and the filler cells of every reading of a blocked word
// that does not lie wholly inside one of the words. placements[i] is where letters[i] lies.
// False, with the grid in an unspecified state, when a word can be read again, or a blocked
// word read outside the words, on placed letters alone, or when the rounds run out. The
// same grid, words, pool, list and random state give the same letters.
bool FillGrid(Grid& grid, const std::vector<std::string>& letters,
              const std::vector<Placement>& placements, std::string_view pool, Prng& random,
              const BlockedWords& blocked = NoBlockedWords(), int rounds = kFillerRounds);

}  // namespace lexigrid::maker
