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

std::vector<Placement> FindReadings(const Grid& grid, std::string_view letters) {
  std::vector<Placement> found;
  if (letters.empty()) return found;
  const bool palindrome = std::string(letters.rbegin(), letters.rend()) == letters;
  const int length = static_cast<int>(letters.size());
  for (int cell = 0; cell < kCells; ++cell) {
    if (grid[static_cast<std::size_t>(cell)] != letters[0]) continue;
    for (std::size_t s = 0; s < kAllSteps.size(); ++s) {
      // A palindrome on a line reads forward from both of its ends: keep one of the two.
      if (palindrome && length > 1 && s >= 4) continue;
      const Placement p{cell / kSide, cell % kSide, kAllSteps[s], length};
      if (!FitsOnGrid(p)) continue;
      int i = 1;
      while (i < length &&
             grid[static_cast<std::size_t>(p.cellAt(i))] == letters[static_cast<std::size_t>(i)]) {
        ++i;
      }
      if (i == length) found.push_back(p);
      if (length == 1) break;
    }
  }
  return found;
}

int CountReadings(const Grid& grid, std::string_view letters) {
  return static_cast<int>(FindReadings(grid, letters).size());
}

std::string GridText(const Grid& grid) {
  std::string text(grid.begin(), grid.end());
  for (char& ch : text) {
    if (ch == kEmpty) ch = '.';
  }
  return text;
}

}  // namespace lexigrid::maker
