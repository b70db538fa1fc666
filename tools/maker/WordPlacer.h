// WordPlacer.h: placing a puzzle's words on the grid by level, with a backtracking search.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/SearchStop.h"

namespace lexigrid::maker {

// easy: rows and columns read forward; medium: rows, columns and both diagonals read
// forward; hard: all four, read forward or backward.
enum class Level { Easy, Medium, Hard };

std::optional<Level> ParseLevel(std::string_view name);  // "easy", "medium" or "hard"
std::vector<Step> StepsOf(Level level);

// How many candidate placements one puzzle may try in all before the maker gives up.
// Enough for the tightest lists that fit (40 words of 4-8 letters in rows and columns);
// a list that needs more almost never fits. On the tightest lists it takes about a second.
inline constexpr long kPlacementBudget = 120000;

// How long one search may go on: budget tried placements and work units in all (a unit: the
// positions of one letter of a word read along one direction, which is where the time goes),
// and once hopelessAfter tries or hopelessWork units are spent while it is still several words
// short of the end it gives up.
struct PlaceLimits {
  long budget = kPlacementBudget;
  long hopelessAfter = kPlacementBudget / 20;
  long work = std::numeric_limits<long>::max();
  long hopelessWork = std::numeric_limits<long>::max();
  // Once the search has spent helpAfter work units without placing every word, `helpers`
  // more searches, each from a generator of its own and with the work left, go on beside it
  // on threads of their own. Their restarts are numbered in turn, and the outcome is the
  // lowest-numbered restart that places every word, whichever thread gets there first, so
  // the grid is the same on every machine (one with fewer cores only takes longer). None,
  // as the patient placement always was.
  int helpers = 0;
  long helpAfter = std::numeric_limits<long>::max();
};

struct PlaceOutcome {
  bool complete = false;
  Grid grid{};                        // the placed letters, kEmpty elsewhere (complete only)
  std::vector<Placement> placements;  // one per word, in the order given (complete only)
  std::vector<std::size_t> unplaced;  // when not complete: the words the deepest try left out
  long tried = 0;                     // the candidate placements tried, at most the budget
  long work = 0;                      // the work units spent
  bool stopped = false;               // stop came due before the words were placed
};

// Places every word (each 1..15 letters A-Z) on an empty grid in the directions of level.
// A few positions of each word are tried, and a dead end backs up to the word before. The
// first restarts take the words longest first and draw their positions at random, spreading
// them out; later ones pack densely: the next word is the one that can share the most
// letters with those already placed, tried first at its most sharing, snuggest positions,
// with a random part in each score so that restarts differ. A word that fits nowhere may
// make room by moving one word already placed. The search stops after budget tried
// placements in all, or earlier when it stays several words short of the end (see
// PlaceLimits), or as soon as stop is due. The same letters, level, limits and generator
// state give the same result unless it stopped.
PlaceOutcome PlaceWords(const std::vector<std::string>& letters, Level level, Prng& random,
                        const PlaceLimits& limits, SearchStop& stop);
// The same with budget tried placements, giving up after a twentieth of them, never stopped,
// work unlimited.
PlaceOutcome PlaceWords(const std::vector<std::string>& letters, Level level, Prng& random,
                        long budget = kPlacementBudget);

}  // namespace lexigrid::maker
