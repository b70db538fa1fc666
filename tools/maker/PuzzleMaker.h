// PuzzleMaker.h: making one whole puzzle, letters and word records, from a word list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/maker/BlockedWords.h"
#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/WordList.h"
#include "tools/maker/WordPlacer.h"

namespace lexigrid::maker {

struct MadeWord {
  std::string shown;  // the text of the word list
  RingRecord ring;
  friend bool operator==(const MadeWord&, const MadeWord&) = default;
};

struct MadePuzzle {
  std::string letterLine;       // 225 letters A-Z, row by row
  std::vector<MadeWord> words;  // in the order of the word list
  friend bool operator==(const MadePuzzle&, const MadePuzzle&) = default;
};

struct MakeOutcome {
  bool ok = false;
  MadePuzzle puzzle;                  // when ok
  std::vector<std::string> unplaced;  // when not ok: the shown texts of the words left out
  std::string problem;  // when not ok and not empty: why these words cannot share a grid
};

// How many fresh picks --pick may draw when a pick cannot be placed.
inline constexpr int kPickAttempts = 8;

// Makes a puzzle of words (a list MakeWordList accepted, 1..100 words, or any number when
// pick is given) at level, entirely determined by seed. A word inside another word of the
// puzzle lies on that word's cells. With pick = K (1..min(100, size)) K words are drawn at
// random and kept in list order; a pick that cannot be placed is drawn again, up to
// kPickAttempts times. All picks and placements share budget tried placements. No word of
// blocked is left readable outside the puzzle's own words.
MakeOutcome MakePuzzle(const std::vector<MakerWord>& words, Level level, std::uint64_t seed,
                       std::optional<std::size_t> pick = std::nullopt,
                       long budget = kPlacementBudget,
                       const BlockedWords& blocked = NoBlockedWords());

}  // namespace lexigrid::maker
