// PuzzleGrid.h: the maker's 15 x 15 letter grid, its reading directions and ring direction codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/BoardGeometry.h"

namespace lexigrid::maker {

static_assert(kGridColumns == kGridRows, "the maker's grid is square");
inline constexpr int kSide = kGridColumns;
inline constexpr int kCells = kCellCount;
inline constexpr char kEmpty = '\0';

// Cells row by row, index 15 * row + column, as the puzzle file's letter line holds them.
using Grid = std::array<char, kCells>;

// One step between neighbouring cells; rows grow downwards, columns to the right.
struct Step {
  int dr = 0;
  int dc = 0;
  friend bool operator==(const Step&, const Step&) = default;
};

// The eight reading directions: the four the rings draw first (row, down-right diagonal,
// column, down-left diagonal, as direction codes 1 to 4), then their reverses.
inline constexpr std::array<Step, 8> kAllSteps = {Step{0, 1},  Step{1, 1},  Step{1, 0},
                                                  Step{1, -1}, Step{0, -1}, Step{-1, -1},
                                                  Step{-1, 0}, Step{-1, 1}};

// A word's cells: length cells from (row, col) on, step by step.
struct Placement {
  int row = 0;
  int col = 0;
  Step step;
  int length = 0;
  int cellAt(int i) const { return (row + step.dr * i) * kSide + col + step.dc * i; }
  friend bool operator==(const Placement&, const Placement&) = default;
};

// True when every cell of the placement lies on the grid.
bool FitsOnGrid(const Placement& p);

// The puzzle file's cell number (1..225) of a grid index.
int CellNumber(int gridIndex);

// What a puzzle file records for a placed word: the start cell is the ring's own end (left
// end for code 1, upper left for 2, upper end for 3, upper right for 4), whichever way the
// word reads; a word read backward lies on the same cells with its letters reversed.
struct RingRecord {
  int startCell = 0;  // cell number 1..225
  int endCell = 0;    // cell number 1..225
  int direction = 0;  // 1..4
  friend bool operator==(const RingRecord&, const RingRecord&) = default;
};
RingRecord RingRecordOf(const Placement& p);

// The number of distinct lines of cells on which letters (at least one letter) can be read,
// in any of the eight directions. A palindrome read both ways on one line counts once.
int CountReadings(const Grid& grid, std::string_view letters);

// Each such line, as the placement that reads letters forward along it.
std::vector<Placement> FindReadings(const Grid& grid, std::string_view letters);

// The 225 letters row by row; empty cells as '.'.
std::string GridText(const Grid& grid);

}  // namespace lexigrid::maker
