// PuzzleMaker.cpp: picking, placing and filling, retried until the puzzle is sound.
#include "tools/maker/PuzzleMaker.h"

#include <algorithm>

#include "tools/maker/GridFiller.h"
#include "tools/maker/Prng.h"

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

}  // namespace

MakeOutcome MakePuzzle(const std::vector<MakerWord>& words, Level level, std::uint64_t seed,
                       std::optional<std::size_t> pick, long budget) {
  Prng random(seed);
  MakeOutcome outcome;
  const int picks = pick && *pick < words.size() ? kPickAttempts : 1;
  for (int p = 0; p < picks; ++p) {
    const std::vector<std::size_t> chosen = Pick(words.size(), pick, random);
    std::vector<std::string> letters;
    std::string pool;
    for (const std::size_t i : chosen) {
      letters.push_back(words[i].letters);
      pool += words[i].letters;
    }
    for (int attempt = 0; attempt < kPlacementAttempts; ++attempt) {
      PlaceOutcome placed = PlaceWords(letters, level, random, budget);
      if (!placed.complete) {
        outcome.unplaced.clear();
        for (const std::size_t u : placed.unplaced) outcome.unplaced.push_back(words[chosen[u]].shown);
        break;
      }
      Grid grid = placed.grid;
      if (!FillGrid(grid, letters, placed.placements, pool, random)) continue;
      outcome.ok = true;
      outcome.unplaced.clear();
      outcome.puzzle.letterLine = GridText(grid);
      for (std::size_t k = 0; k < chosen.size(); ++k) {
        outcome.puzzle.words.push_back({words[chosen[k]].shown, RingRecordOf(placed.placements[k])});
      }
      return outcome;
    }
    if (outcome.unplaced.empty()) {
      // Every placement spelt some word twice on placed letters alone; say so by naming
      // the whole pick, since no single word is to blame.
      for (const std::size_t i : chosen) outcome.unplaced.push_back(words[i].shown);
    }
  }
  return outcome;
}

}  // namespace lexigrid::maker
