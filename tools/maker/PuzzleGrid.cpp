// PuzzleGrid.cpp: cell numbering, ring records and reading words off the grid.
#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {

bool FitsOnGrid(const Placement& p) {
  if (p.length < 1) return false;
  const int lastRow = p.row + p.step.dr * (p.length - 1);
  const int lastCol = p.col + p.step.dc * (p.length - 1);
  return p.row >= 0 && p.row < kSide && p.col >= 0 && p.col < kSide && lastRow >= 0 &&
         lastRow < kSide && lastCol >= 0 && lastCol < kSide;
}

int CellNumber(int gridIndex) { return CellNumberAt(gridIndex % kSide, gridIndex / kSide); }

RingRecord RingRecordOf(const Placement& p) {
  int code = 0;
  bool reversed = false;
  for (int i = 0; i < 8; ++i) {
    if (kAllSteps[static_cast<std::size_t>(i)] == p.step) {
      code = i % 4 + 1;
      reversed = i >= 4;
    }
  }
  const int first = p.cellAt(0);
  const int last = p.cellAt(p.length - 1);
  if (reversed) return {CellNumber(last), CellNumber(first), code};
  return {CellNumber(first), CellNumber(last), code};
}

namespace {

// Calls found with each line on which letters read forward, cell by cell and then in the
// order of kAllSteps. These two run for every word in each round of the filler and in each
// check of a repair, so the walk reads the grid directly and allocates nothing.
template <typename Found>
void EachReading(const Grid& grid, std::string_view letters, const Found& found) {
  if (letters.empty()) return;
  const int length = static_cast<int>(letters.size());
  bool palindrome = true;
  for (int i = 0, j = length - 1; i < j && palindrome; ++i, --j) {
    palindrome = letters[static_cast<std::size_t>(i)] == letters[static_cast<std::size_t>(j)];
  }
  for (int cell = 0; cell < kCells; ++cell) {
    if (grid[static_cast<std::size_t>(cell)] != letters[0]) continue;
    if (length == 1) {
      found(Placement{cell / kSide, cell % kSide, kAllSteps[0], 1});
      continue;
    }
    const int row = cell / kSide, col = cell % kSide;
    // A palindrome on a line reads forward from both of its ends: keep one of the two.
    const std::size_t steps = palindrome ? 4 : kAllSteps.size();
    for (std::size_t s = 0; s < steps; ++s) {
      const Step step = kAllSteps[s];
      const int lastRow = row + step.dr * (length - 1), lastCol = col + step.dc * (length - 1);
      if (lastRow < 0 || lastRow >= kSide || lastCol < 0 || lastCol >= kSide) continue;
      const int stride = step.dr * kSide + step.dc;
      int i = 1;
      while (i < length && grid[static_cast<std::size_t>(cell + stride * i)] ==
                               letters[static_cast<std::size_t>(i)]) {
        ++i;
      }
      if (i == length) found(Placement{row, col, step, length});
    }
  }
}

}  // namespace

std::vector<Placement> FindReadings(const Grid& grid, std::string_view letters) {
  std::vector<Placement> found;
  EachReading(grid, letters, [&](const Placement& p) { found.push_back(p); });
  return found;
}

int CountReadings(const Grid& grid, std::string_view letters) {
  int count = 0;
  EachReading(grid, letters, [&](const Placement&) { ++count; });
  return count;
}

std::string GridText(const Grid& grid) {
  std::string text(grid.begin(), grid.end());
  for (char& ch : text) {
    if (ch == kEmpty) ch = '.';
  }
  return text;
}

}  // namespace lexigrid::maker
