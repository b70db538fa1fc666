// BlockedRepair.cpp: moving the words of a blocked reading, one at a time, where they fit.
#include "tools/maker/BlockedRepair.h"

#include "tools/maker/BlockedReadings.h"

namespace lexigrid::maker {

namespace {

Grid LettersOf(const std::vector<Placement>& placements, const std::vector<std::string>& letters,
               std::size_t leftOut) {
  Grid grid{};
  grid.fill(kEmpty);
  for (std::size_t w = 0; w < placements.size(); ++w) {
    if (w == leftOut) continue;
    for (int i = 0; i < placements[w].length; ++i) {
      grid[static_cast<std::size_t>(placements[w].cellAt(i))] =
          letters[w][static_cast<std::size_t>(i)];
    }
  }
  return grid;
}

bool Covers(const Placement& word, const Placement& reading) {
  for (int i = 0; i < word.length; ++i) {
    for (int k = 0; k < reading.length; ++k) {
      if (word.cellAt(i) == reading.cellAt(k)) return true;
    }
  }
  return false;
}

// True when word fits at p on grid: each cell empty or holding its letter, and at least one
// empty, so that it does not lie wholly on the letters of others.
bool Fits(const Grid& grid, const Placement& p, const std::string& word) {
  if (!FitsOnGrid(p)) return false;
  bool fresh = false;
  for (int i = 0; i < p.length; ++i) {
    const char held = grid[static_cast<std::size_t>(p.cellAt(i))];
    if (held == kEmpty) {
      fresh = true;
    } else if (held != word[static_cast<std::size_t>(i)]) {
      return false;
    }
  }
  return fresh;
}

// True when each word reads on trial once, where it lies; the filler could not mend a second
// reading on placed letters either.
bool EachReadsOnce(const Grid& trial, const std::vector<std::string>& letters) {
  for (const std::string& word : letters) {
    if (CountReadings(trial, word) != 1) return false;
  }
  return true;
}

void Put(Grid& grid, const Placement& p, const std::string& word) {
  for (int i = 0; i < p.length; ++i)
    grid[static_cast<std::size_t>(p.cellAt(i))] = word[static_cast<std::size_t>(i)];
}

}  // namespace

bool RepairBlockedReadings(Grid& grid, std::vector<Placement>& placements,
                           const std::vector<std::string>& letters, const std::vector<Step>& steps,
                           const BlockedWords& blocked, Prng& random) {
  std::vector<BlockedReading> shown = ShownBlockedReadings(grid, placements, blocked);
  // A placement that spells a word twice is given up by the filler anyway; moving words
  // would only change which placement comes next.
  if (!shown.empty() && !EachReadsOnce(grid, letters)) return true;
  for (int move = 0; move < kBlockedRepairMoves; ++move) {
    if (shown.empty()) return true;
    // The words of each reading in turn, in random order, each tried from a random position
    // on; the first move that leaves fewer readings than now is made.
    const auto positions = static_cast<std::uint32_t>(kCells * steps.size());
    bool moved = false;
    for (std::size_t r = 0; r < shown.size() && !moved; ++r) {
      std::vector<std::size_t> involved;
      for (std::size_t w = 0; w < placements.size(); ++w) {
        if (Covers(placements[w], shown[r].where)) involved.push_back(w);
      }
      random.shuffle(involved);
      for (std::size_t k = 0; k < involved.size() && !moved; ++k) {
        const std::size_t w = involved[k];
        const Grid rest = LettersOf(placements, letters, w);
        const Placement old = placements[w];
        const std::uint32_t first = random.below(positions);
        for (std::uint32_t n = 0; n < positions && !moved; ++n) {
          const std::uint32_t at = (first + n) % positions;
          const int cell = static_cast<int>(at / steps.size());
          const Placement p{cell / kSide, cell % kSide, steps[at % steps.size()], old.length};
          if (p == old || !Fits(rest, p, letters[w])) continue;
          Grid trial = rest;
          Put(trial, p, letters[w]);
          placements[w] = p;
          std::vector<BlockedReading> after = ShownBlockedReadings(trial, placements, blocked);
          if (after.size() < shown.size() && EachReadsOnce(trial, letters)) {
            grid = trial;
            shown = std::move(after);
            moved = true;
          } else {
            placements[w] = old;
          }
        }
      }
    }
    if (!moved) return false;
  }
  return shown.empty();
}

}  // namespace lexigrid::maker
