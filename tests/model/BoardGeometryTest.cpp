// BoardGeometryTest.cpp: cell numbering, the layout for a screen width and the pixel/cell
// conversions.
#include "model/BoardGeometry.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/GameState.h"
#include "model/MemoryTextStore.h"

namespace lexigrid {
namespace {

const BoardLayout kNarrow{{184, 98, 212, 120}, {176, 94, 610, 432}};
const BoardLayout kWide{{284, 158, 312, 180}, {276, 154, 710, 492}};

TEST(ChooseLayout, ByScreenWidth) {
  struct Case {
    int width;
    BoardLayout layout;
  };
  const Case kCases[] = {
      {640, kNarrow}, {800, kNarrow}, {1023, kNarrow}, {1024, kWide},
      {1152, kWide},  {1280, kWide},  {1920, kWide},   {3840, kWide},
  };
  for (const auto& c : kCases) {
    GameState state;
    ChooseLayout(state, c.width);
    EXPECT_EQ(c.layout, state.layout) << c.width;
    EXPECT_EQ(c.layout, LayoutForScreenWidth(c.width)) << c.width;
  }
}

TEST(ChooseLayout, EveryLayoutHasTheBoardsShape) {
  for (const int width : {0, 320, 640, 1023, 1024, 2560, 7680}) {
    const BoardLayout layout = LayoutForScreenWidth(width);
    const Rect16& cell = layout.firstCell;
    const Rect16& frame = layout.boardFrame;
    EXPECT_EQ(28, cell.right - cell.left) << width;
    EXPECT_EQ(22, cell.bottom - cell.top) << width;
    EXPECT_EQ(cell.left - 8, frame.left) << width;
    EXPECT_EQ(cell.top - 4, frame.top) << width;
    EXPECT_EQ(cell.left + 420 + 6, frame.right) << width;
    EXPECT_EQ(cell.top + 330 + 4, frame.bottom) << width;
  }
}

TEST(CellNumbers, RunColumnByColumnFromCellId300) {
  struct Case {
    int number;
    CellId id;
    std::int16_t x, y;  // the cell's origin in the narrow layout
  };
  const Case kCases[] = {
      {1, 300, 184, 98},     // column 0, row 0
      {2, 301, 184, 120},    // column 0, row 1
      {15, 314, 184, 406},   // column 0, row 14
      {16, 315, 212, 98},    // column 1, row 0
      {17, 316, 212, 120},   // column 1, row 1
      {225, 524, 576, 406},  // column 14, row 14
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.id, CellIdOfNumber(c.number)) << c.number;
    std::int16_t x = 0;
    std::int16_t y = 0;
    CellOrigin(kNarrow, c.id, x, y);
    EXPECT_EQ(c.x, x) << c.number;
    EXPECT_EQ(c.y, y) << c.number;
    // The number's column and row are those of its origin, and give the number back.
    const int column = (c.x - kNarrow.firstCell.left) / kCellWidth;
    const int row = (c.y - kNarrow.firstCell.top) / kCellHeight;
    EXPECT_EQ(column, ColumnOfCellNumber(c.number)) << c.number;
    EXPECT_EQ(row, RowOfCellNumber(c.number)) << c.number;
    EXPECT_EQ(c.number, CellNumberAt(column, row)) << c.number;
  }
  // A stored text that does not convert is 0, which names no cell.
  EXPECT_EQ(299, CellIdOfNumber(0));
}

// The letters are stored row by row while cells are numbered column by column: the letter of a
// cell is found through its origin's column and row, never through its number directly.
TEST(CellNumbers, LettersAreStoredTransposed) {
  const char* const kBoard[kGridRows] = {
      "AB.............", "PQ.............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............", "..............Z",
  };
  MemoryTextStore letters;
  for (const char* row : kBoard)
    for (int c = 0; c < kGridColumns; ++c) letters.append(std::string(1, row[c]));
  struct Case {
    int number;
    int entry;
    char letter;
  };
  const Case kCases[] = {{1, 0, 'A'}, {2, 15, 'P'}, {16, 1, 'B'}, {17, 16, 'Q'}, {225, 224, 'Z'}};
  for (const auto& c : kCases) {
    std::int16_t x = 0;
    std::int16_t y = 0;
    CellOrigin(kNarrow, CellIdOfNumber(c.number), x, y);
    const int column = (x - kNarrow.firstCell.left) / kCellWidth;
    const int row = (y - kNarrow.firstCell.top) / kCellHeight;
    EXPECT_EQ(c.entry, LetterIndexAt(column, row)) << c.number;
    std::string text;
    letters.select(c.entry);
    letters.selectedText(5, text);
    EXPECT_EQ(std::string(1, c.letter), text) << c.number;
  }
}

TEST(PointOnBoard, GridEdges) {
  struct Case {
    std::int16_t x, y;
    bool on;
  };
  const Case kCases[] = {
      {184, 98, true},   {603, 427, true},        {400, 300, true},
      {183, 98, false},  {604, 98, false},        {184, 97, false},
      {184, 428, false}, {-32768, -32768, false}, {32767, 32767, false},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(c.on, PointOnBoard(kNarrow, c.x, c.y)) << c.x << "," << c.y;
  EXPECT_TRUE(PointOnBoard(kWide, 284, 158));
  EXPECT_FALSE(PointOnBoard(kWide, 184, 98));
  EXPECT_FALSE(PointOnBoard(kWide, 704, 158));
}

TEST(CellAt, OnAndOffTheGrid) {
  struct Case {
    std::int16_t x, y;
    CellId id;
  };
  // clang-format off
  const Case kCases[] = {
      // On the grid.
      {184, 98, 300}, {211, 119, 300}, {212, 98, 315}, {184, 120, 301}, {603, 427, 524},
      // Up to one cell left of or above the grid truncates toward zero: column 0, row 0.
      {183, 98, 300}, {157, 98, 300}, {184, 77, 300}, {157, 77, 300},
      // Further out the arithmetic goes on regardless.
      {156, 98, 285}, {184, 76, 299},
      // One pixel right of the grid: no cell.
      {604, 98, 525},
      // One pixel below column 0 gives column 1, row 0; one row above column 1 gives column 0, row 14.
      {184, 428, 315}, {212, 76, 314},
      // The differences are 16-bit and wrap.
      {-32768, 98, 17745}, {184, -32768, 1785},
  };
  // clang-format on
  for (const auto& c : kCases) EXPECT_EQ(c.id, CellAt(kNarrow, c.x, c.y)) << c.x << "," << c.y;
}

TEST(CellAt, EveryPixelOfEveryCellInBothLayouts) {
  for (const BoardLayout& layout : {kNarrow, kWide}) {
    for (CellId id = kFirstCellId; id <= kLastCellId; ++id) {
      std::int16_t x = 0;
      std::int16_t y = 0;
      CellOrigin(layout, id, x, y);
      for (const int dx : {0, 27}) {
        for (const int dy : {0, 21}) {
          const auto px = static_cast<std::int16_t>(x + dx);
          const auto py = static_cast<std::int16_t>(y + dy);
          EXPECT_TRUE(PointOnBoard(layout, px, py)) << id << " +" << dx << ",+" << dy;
          EXPECT_EQ(id, CellAt(layout, px, py)) << id << " +" << dx << ",+" << dy;
        }
      }
    }
  }
}

TEST(CellOrigin, AnyIdGivesADefiniteOrigin) {
  struct Case {
    CellId id;
    std::int16_t x, y;
  };
  // clang-format off
  const Case kCases[] = {
      {300, 184, 98}, {316, 212, 120}, {524, 576, 406}, {314, 184, 406}, {510, 576, 98},
      // Outside 300..524: the grid's left edge, and the row from the remainder with id's sign.
      {525, 184, 98}, {299, 184, 406}, {0, 184, 98}, {-1, 184, 76}, {-16, 184, 76},
      {-29, 184, -210}, {32767, 184, 252}, {-32768, 184, -78},
  };
  // clang-format on
  for (const auto& c : kCases) {
    // Whatever the references held before makes no difference.
    for (const std::int16_t before : {std::int16_t{0}, std::int16_t{1234}, std::int16_t{-77}}) {
      std::int16_t x = before;
      std::int16_t y = before;
      CellOrigin(kNarrow, c.id, x, y);
      EXPECT_EQ(c.x, x) << c.id << " from " << before;
      EXPECT_EQ(c.y, y) << c.id << " from " << before;
    }
  }
}

}  // namespace
}  // namespace lexigrid
