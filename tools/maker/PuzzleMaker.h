// PuzzleMaker.h: making one whole puzzle, letters and word records, from a word list.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/BlockedWords.h"
#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/SearchStop.h"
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

// How long the search for a placement may go on. Both search the same way, so a list either
// places gives the same grid with either, as long as the quick one does not give up first.
enum class PlacementMethod {
  // Answers within about 100 ms: refuses a list it has not placed within kQuickWork, or that
  // is still several words short after kQuickHopelessWork.
  Quick,
  // Goes on up to kPlacementBudget tries, about a second on the tightest lists. The bundled
  // book was made with it: its files stay what the players' saved games refer to.
  Patient,
};

// "quick" or "patient".
std::optional<PlacementMethod> ParsePlacementMethod(std::string_view name);

// The quick placement's work in all (see PlaceLimits), and the work after which it gives up
// on a list still several words short: at most about 40 and 30 ms of one core where it was
// measured (a 2.6 GHz machine busy with other builds), with the shipped blocked words.
inline constexpr long kQuickWork = 4000000;
inline constexpr long kQuickHopelessWork = 3000000;
// A list the quick placement has not placed within kQuickHelpAfter work (about 3 ms; lists
// of real words place sooner, and half the tightest ones) is searched for on kQuickHelpers
// more threads too, each search with a generator of its own, the first restart in their
// common order that places the words winning (see PlaceLimits). Where cores are free, the
// twelve place about as many of the tightest lists within 70 ms as one search does within
// 300; a machine with fewer cores makes the same grids, more slowly.
inline constexpr int kQuickHelpers = 11;
inline constexpr long kQuickHelpAfter = 300000;

// How long a quick making may keep anyone waiting before it gives up, if the machine is slow,
// busy or has few cores for the twelve searches: the work limit ends it sooner where they run
// side by side. The command counts it from its own start (with the loading before and the
// writing after, the answer comes within about 100 ms of the process starting), the studio
// from each edit. It only decides when to give up; a puzzle made is the request's own.
inline constexpr std::chrono::milliseconds kQuickAnswerTime{80};

// How many fresh picks --pick may draw when a pick cannot be placed.
inline constexpr int kPickAttempts = 8;

// Everything one puzzle is made from. The same request (stop and timeLimit aside) gives the
// same puzzle, on every machine.
struct MakeRequest {
  std::vector<MakerWord> words;  // a list MakeWordList accepted: 1..100 words, any number with pick
  Level level = Level::Medium;
  std::uint64_t seed = 1;
  // K (1..min(100, size)): K words are drawn at random and kept in list order; a pick that
  // cannot be placed is drawn again, up to kPickAttempts times.
  std::optional<std::size_t> pick;
  PlacementMethod placement = PlacementMethod::Quick;
  // Tried placements shared by all picks and placements; unset, kPlacementBudget (the quick
  // placement mostly ends sooner, on its work).
  std::optional<long> budget;
  // Asked from another thread, the making stops at once and the outcome says stopped: a
  // newer edit of the list makes an older run pointless.
  std::stop_token stop;
  // When set, a list not placed within this time from the call is refused. It decides only
  // when to give up, never which grid comes out: every grid depends on the request alone.
  std::optional<std::chrono::milliseconds> timeLimit;
  // No word of it is left readable in the grid outside the puzzle's own words. Null blocks
  // nothing: the maker's command and the studio give the lists LoadBlockedWords reads.
  std::shared_ptr<const BlockedWords> blocked;
};

struct MakeOutcome {
  bool ok = false;
  MadePuzzle puzzle;                  // when ok
  std::vector<std::string> unplaced;  // when not ok: the shown texts of the words left out
  std::string problem;   // when not ok and not empty: why these words cannot share a grid
  bool stopped = false;  // when not ok: the request's stop was asked for
  // When not ok: the maker's sentence saying why, e.g. "could not place every word: 38 of
  // the 40 fitted; left out: "PEBBLE" "WALRUS"".
  std::string reason;
};

// Makes the puzzle of request, entirely determined by its words, level, seed, pick,
// placement, budget and blocked words. A word inside another word of the puzzle lies on that
// word's cells.
MakeOutcome MakePuzzle(const MakeRequest& request);

}  // namespace lexigrid::maker
