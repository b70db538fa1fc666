// GridFiller.cpp: drawing and redrawing the filler letters.
#include "tools/maker/GridFiller.h"

#include <algorithm>

#include "tools/maker/BlockedReadings.h"

namespace lexigrid::maker {

namespace {

// Gives every empty cell a random letter, then repairs the grid round by round until no word reads
// in a second place and no blocked word shows. Each round searches the grid as it stands and
// redraws only filler cells, so placed words keep their letters. SameLine tells a word's own
// placement, read from either end, from an extra reading.
bool SameLine(const Placement& a, const Placement& b) {
  const int a0 = a.cellAt(0), a1 = a.cellAt(a.length - 1);
  const int b0 = b.cellAt(0), b1 = b.cellAt(b.length - 1);
  return a.length == b.length && ((a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0));
}

// The empty pool is tested first, so below(0) is not reached.
char DrawLetter(std::string_view pool, Prng& random) {
  if (pool.empty() || random.below(2) == 0) return static_cast<char>('A' + random.below(26));
  return pool[random.below(static_cast<std::uint32_t>(pool.size()))];
}

}  // namespace

bool FillGrid(Grid& grid, const std::vector<std::string>& letters,
              const std::vector<Placement>& placements, std::string_view pool, Prng& random,
              const BlockedWords& blocked, int rounds) {
  std::array<bool, kCells> filler{};
  for (int cell = 0; cell < kCells; ++cell) {
    const auto c = static_cast<std::size_t>(cell);
    // Noted before the letter is drawn, since afterwards filler and placed letters look alike.
    filler[c] = grid[c] == kEmpty;
    if (filler[c]) grid[c] = DrawLetter(pool, random);
  }
  // Redraws the filler cells of a reading; false when it has none.
  auto redraw = [&](const Placement& reading) {
    bool redrawn = false;
    for (int i = 0; i < reading.length; ++i) {
      const auto c = static_cast<std::size_t>(reading.cellAt(i));
      if (filler[c]) {
        grid[c] = DrawLetter(pool, random);
        redrawn = true;
      }
    }
    return redrawn;
  };
  for (int round = 0; round < rounds; ++round) {
    bool clean = true;
    for (std::size_t w = 0; w < letters.size(); ++w) {
      for (const Placement& reading : FindReadings(grid, letters[w])) {
        if (SameLine(reading, placements[w])) continue;
        clean = false;
        if (!redraw(reading)) return false;  // spelt by placed words alone: no filler can help
      }
    }
    for (const BlockedReading& reading : ShownBlockedReadings(grid, placements, blocked)) {
      clean = false;
      if (!redraw(reading.where)) return false;  // crossing words spell it: place them afresh
    }
    // A round that redrew anything needs another to confirm it, so redraws in the last round still
    // end in false.
    if (clean) return true;
  }
  return false;
}

}  // namespace lexigrid::maker
