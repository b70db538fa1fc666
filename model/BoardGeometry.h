// BoardGeometry.h: cell numbering, the board's pixel layout and the pixel/cell conversions.
#pragma once

#include <cstdint>

#include "model/BoardLayout.h"
#include "model/GameState.h"

namespace lexigrid {

// The only place that knows the size of a cell and of the grid.
inline constexpr int kGridColumns = 15;
inline constexpr int kGridRows = 15;
inline constexpr int kCellWidth = 28;
inline constexpr int kCellHeight = 22;
inline constexpr int kGridWidth = kGridColumns * kCellWidth;  // 420
inline constexpr int kGridHeight = kGridRows * kCellHeight;   // 330
inline constexpr CellId kFirstCellId = 300;
inline constexpr CellId kLastCellId = 524;

// True when id names one of the 225 cells; anything else a damaged file can hold is false.
constexpr bool IsGridCell(CellId id) { return id >= kFirstCellId && id <= kLastCellId; }

// Cell numbers (1..225, as puzzle files and the start and end stores hold them) run down
// each column in turn: the cell at column c and row r (0..14 each) is number 1 + 15 * c + r.
inline constexpr int kCellCount = kGridColumns * kGridRows;  // 225
constexpr int CellNumberAt(int column, int row) { return 1 + kGridRows * column + row; }
// The column and the row (0..14 each) of cell number 1..225.
constexpr int ColumnOfCellNumber(int cellNumber) { return (cellNumber - 1) / kGridRows; }
constexpr int RowOfCellNumber(int cellNumber) { return (cellNumber - 1) % kGridRows; }
// The letters, though, run row by row (a puzzle file's letter line, the letter store): the
// letter of column c and row r (0..14 each) is at index 15 * r + c.
constexpr int LetterIndexAt(int column, int row) { return kGridColumns * row + column; }

// Cell number n names CellId n + 299.
// Any int is accepted; the sum is taken in 16 bits, as every CellId is.
constexpr CellId CellIdOfNumber(int cellNumber) {
  return static_cast<CellId>(static_cast<unsigned>(cellNumber) + 299u);
}
// The cell number of a CellId, the inverse of CellIdOfNumber (1..225 for a grid cell).
constexpr int CellNumberOf(CellId id) { return id - kFirstCellId + 1; }

// The layout for a screen of this width: the first layout (grid at 184, 98) below 1024
// pixels, the second (grid at 284, 158) from 1024 on.
BoardLayout LayoutForScreenWidth(int screenWidth);

// Sets state.layout from the screen width.
void ChooseLayout(GameState& state, int screenWidth);

// True when (x, y) lies on the 420 x 330 pixels of the grid (signed comparisons).
bool PointOnBoard(const BoardLayout& layout, std::int16_t x, std::int16_t y);

// 300 + 15 * c + r with c, r the column and row offsets divided with truncation toward zero,
// all in 16-bit arithmetic; no range test, so off the grid the result may name no cell or
// another cell.
CellId CellAt(const BoardLayout& layout, std::int16_t x, std::int16_t y);

// The top-left pixel of the cell: x = firstCell.left + 28 * column, y = firstCell.top + 22 * row.
// Any id is accepted. One outside 300..524 (only a damaged progress file holds one) gets
// x = firstCell.left and y = firstCell.top + 22 * (id rem 15), the remainder taking the sign
// of id; neither depends on what x and y held before.
void CellOrigin(const BoardLayout& layout, CellId id, std::int16_t& x, std::int16_t& y);

// The 28 x 22 pixels of the cell at column and row (each 0..14), from its origin on; right
// and bottom one past the last pixel.
Rect16 CellRectangle(const BoardLayout& layout, int column, int row);

}  // namespace lexigrid
