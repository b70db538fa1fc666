// BoardGeometry.cpp: the board's layout and the conversions between pixels and cells.
#include "model/BoardGeometry.h"

namespace lexigrid {

namespace {

constexpr BoardLayout kNarrowLayout{{184, 98, 212, 120}, {176, 94, 610, 432}};
constexpr BoardLayout kWideLayout{{284, 158, 312, 180}, {276, 154, 710, 492}};

std::int16_t Int16(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

BoardLayout LayoutForScreenWidth(int screenWidth) {
  return screenWidth >= 1024 ? kWideLayout : kNarrowLayout;
}

void ChooseLayout(GameState& state, int screenWidth) {
  state.layout = LayoutForScreenWidth(screenWidth);
}

bool PointOnBoard(const BoardLayout& layout, std::int16_t x, std::int16_t y) {
  const int left = layout.firstCell.left;
  const int top = layout.firstCell.top;
  return left <= x && x < left + kGridWidth && top <= y && y < top + kGridHeight;
}

CellId CellAt(const BoardLayout& layout, std::int16_t x, std::int16_t y) {
  // 16-bit differences, divided with truncation toward zero, combined in 16 bits.
  const std::int16_t column = Int16(Int16(x - layout.firstCell.left) / kCellWidth);
  const std::int16_t row = Int16(Int16(y - layout.firstCell.top) / kCellHeight);
  return Int16(kFirstCellId + Int16(kGridRows * column) + row);
}

// An id outside 300..524 (only a damaged progress file holds one) gets column offset 0, so
// its x is the grid's left edge whatever x held before; y keeps the row rule, with a
// remainder that takes the sign of id. Such a ring lands near the grid's left column.
void CellOrigin(const BoardLayout& layout, CellId id, std::int16_t& x, std::int16_t& y) {
  int columnOffset = 0;
  if (IsGridCell(id)) {
    columnOffset = kCellWidth * ColumnOfCellNumber(CellNumberOf(id));
  }
  x = Int16(layout.firstCell.left + columnOffset);
  y = Int16(layout.firstCell.top + kCellHeight * (id % kGridRows));
}

Rect16 CellRectangle(const BoardLayout& layout, int column, int row) {
  const std::int16_t left = Int16(layout.firstCell.left + kCellWidth * column);
  const std::int16_t top = Int16(layout.firstCell.top + kCellHeight * row);
  return Rect16{left, top, Int16(left + kCellWidth), Int16(top + kCellHeight)};
}

}  // namespace lexigrid
