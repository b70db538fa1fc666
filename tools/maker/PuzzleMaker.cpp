// PuzzleMaker.cpp: picking, placing and filling, retried until the puzzle is sound.
#include "tools/maker/PuzzleMaker.h"

#include <algorithm>
#include <limits>

#include "tools/maker/BlockedRepair.h"
#include "tools/maker/GridFiller.h"
#include "tools/maker/Prng.h"
#include "tools/maker/WordNesting.h"

namespace lexigrid::maker {

namespace {

// A placement whose filler cannot be made clean is placed afresh this many times.
constexpr int kPlacementAttempts = 10;

std::vector<std::size_t> Pick(std::size_t size, std::optional<std::size_t> pick, Prng& random) {
  std::vector<std::size_t> chosen(size);
  for (std::size_t i = 0; i < size; ++i) chosen[i] = i;
  if (pick && *pick < size) {
    random.shuffle(chosen);
    chosen.resize(*pick);
    std::sort(chosen.begin(), chosen.end());
  }
  return chosen;
}

MakeOutcome Make(const MakeRequest& request, SearchStop& stop);

std::string ReasonOf(const MakeOutcome& outcome, std::size_t wanted) {
  if (outcome.stopped) return "stopped before the puzzle was made";
  if (!outcome.problem.empty()) return outcome.problem;
  const std::size_t fitted = wanted - std::min(wanted, outcome.unplaced.size());
  std::string reason = "could not place every word: " + std::to_string(fitted) + " of the " +
                       std::to_string(wanted) + " fitted; left out:";
  for (const std::string& word : outcome.unplaced) reason += " \"" + word + '"';
  return reason;
}

}  // namespace

std::optional<PlacementMethod> ParsePlacementMethod(std::string_view name) {
  if (name == "quick") return PlacementMethod::Quick;
  if (name == "patient") return PlacementMethod::Patient;
  return std::nullopt;
}

MakeOutcome MakePuzzle(const MakeRequest& request) {
  std::optional<std::chrono::steady_clock::time_point> deadline;
  if (request.timeLimit) deadline = std::chrono::steady_clock::now() + *request.timeLimit;
  SearchStop stop(request.stop, deadline);
  MakeOutcome outcome = Make(request, stop);
  outcome.stopped = !outcome.ok && stop.stopRequested();
  if (!outcome.ok) {
    outcome.reason = ReasonOf(outcome, request.pick ? *request.pick : request.words.size());
  }
  return outcome;
}

namespace {

MakeOutcome Make(const MakeRequest& request, SearchStop& stop) {
  const std::vector<MakerWord>& words = request.words;
  const Level level = request.level;
  const std::optional<std::size_t> pick = request.pick;
  const bool quick = request.placement == PlacementMethod::Quick;
  const long budget = request.budget.value_or(kPlacementBudget);
  long work = quick ? kQuickWork : std::numeric_limits<long>::max();
  Prng random(request.seed);
  const BlockedWords& blocked = request.blocked ? *request.blocked : NoBlockedWords();
  MakeOutcome outcome;
  const int picks = pick && *pick < words.size() ? kPickAttempts : 1;
  long remaining = budget;  // shared by every pick and placement, so a failure comes soon
  // The words the closest pick left out: a later pick cut short by a stop or a deadline
  // may have tried nothing, and its "none fitted" is not the answer to give.
  std::optional<std::vector<std::string>> fewestLeftOut;
  for (int p = 0; p < picks && remaining > 0; ++p) {
    const std::vector<std::size_t> chosen = Pick(words.size(), pick, random);
    std::vector<MakerWord> puzzleWords;
    std::string pool;
    for (const std::size_t i : chosen) {
      puzzleWords.push_back(words[i]);
      pool += words[i].letters;
    }
    outcome.unplaced.clear();
    const NestPlan plan = PlanNests(puzzleWords, level == Level::Hard);
    outcome.problem = plan.problem;
    if (!plan.problem.empty()) continue;  // a pick may draw a better set

    // Only the words inside no other are placed; the others lie on their outer word's cells.
    std::vector<std::size_t> placedWords;
    std::vector<std::string> placedLetters;
    std::vector<std::size_t> slot(puzzleWords.size(), 0);  // a placed word's index among them
    for (std::size_t k = 0; k < puzzleWords.size(); ++k) {
      if (plan.nests[k]) continue;
      slot[k] = placedWords.size();
      placedWords.push_back(k);
      placedLetters.push_back(puzzleWords[k].letters);
    }
    std::vector<std::string> letters;
    for (const MakerWord& word : puzzleWords) letters.push_back(word.letters);
    for (int attempt = 0; attempt < kPlacementAttempts && remaining > 0; ++attempt) {
      PlaceLimits limits;
      limits.budget = remaining;
      limits.work = work;
      if (quick) {
        limits.hopelessAfter = remaining;
        limits.hopelessWork = kQuickHopelessWork;
        limits.helpers = kQuickHelpers;
        limits.helpAfter = kQuickHelpAfter;
      } else {
        limits.hopelessAfter = remaining / 20;  // as the patient placement always did
      }
      PlaceOutcome placed = PlaceWords(placedLetters, level, random, limits, stop);
      remaining -= std::max(1L, placed.tried);
      if (quick) work -= placed.work;
      if (quick && work <= 0) remaining = 0;
      if (placed.stopped) remaining = 0;
      if (!placed.complete) {
        std::vector<bool> left(puzzleWords.size(), false);
        for (const std::size_t u : placed.unplaced) left[placedWords[u]] = true;
        for (std::size_t k = 0; k < puzzleWords.size(); ++k) {
          if (left[k] || (plan.nests[k] && left[plan.nests[k]->outer])) {
            outcome.unplaced.push_back(puzzleWords[k].shown);
          }
        }
        break;
      }
      // Every word's cells, the nested ones on their outer word's, and the filler around them.
      std::vector<Placement> placements(puzzleWords.size());
      Grid grid;
      auto fill = [&] {
        for (std::size_t k = 0; k < puzzleWords.size(); ++k) {
          if (!plan.nests[k]) placements[k] = placed.placements[slot[k]];
        }
        for (std::size_t k = 0; k < puzzleWords.size(); ++k) {
          if (const auto& nest = plan.nests[k]) {
            placements[k] = NestedPlacement(placements[nest->outer], nest->reading,
                                            static_cast<int>(letters[k].size()));
          }
        }
        grid = placed.grid;
        return FillGrid(grid, letters, placements, pool, random, blocked);
      };
      // Crossing words that spell a blocked word leave the filler nothing to redraw.
      if (!RepairBlockedReadings(placed.grid, placed.placements, placedLetters, StepsOf(level),
                                 blocked, random)) {
        continue;
      }
      if (!fill()) {
        // Nor do crossing words that spell one of the words again, as short words packed
        // closely often do: those are moved apart once before the words are placed afresh.
        // The patient placement, which made the bundled book, places afresh as it always did.
        if (!quick ||
            !RepairSecondReadings(placed.grid, placed.placements, placedLetters, StepsOf(level),
                                  random) ||
            !RepairBlockedReadings(placed.grid, placed.placements, placedLetters, StepsOf(level),
                                   blocked, random) ||
            !fill()) {
          continue;
        }
      }
      outcome.ok = true;
      outcome.unplaced.clear();
      outcome.puzzle.letterLine = GridText(grid);
      for (std::size_t k = 0; k < puzzleWords.size(); ++k) {
        outcome.puzzle.words.push_back({puzzleWords[k].shown, RingRecordOf(placements[k])});
      }
      return outcome;
    }
    if (outcome.unplaced.empty()) {
      // Every placement spelt some word twice on placed letters alone; say so by naming
      // the whole pick, since no single word is to blame.
      for (const MakerWord& word : puzzleWords) outcome.unplaced.push_back(word.shown);
    }
    if (!fewestLeftOut || outcome.unplaced.size() < fewestLeftOut->size()) {
      fewestLeftOut = outcome.unplaced;
    }
  }
  if (fewestLeftOut && outcome.problem.empty()) outcome.unplaced = *fewestLeftOut;
  return outcome;
}

}  // namespace

}  // namespace lexigrid::maker
