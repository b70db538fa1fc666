// PreviewGridTest.cpp: the preview's square cells stay centred in whatever room it is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tools/studio/PreviewGrid.h"

namespace lexigrid::studio {
namespace {

struct Room {
  int width;
  int height;
};

TEST(PreviewGrid, TheCellsAreSquareAndCentredInTheRoomGiven) {
  // clang-format off
  const Room kRooms[] = {
    {550, 492},  // wider than tall: the spare room is split left and right
    {492, 550},  // taller than wide: split above and below
    {452, 452},  // square, a whole number of cells
    {300, 800},  // much taller, then back to wide: a margin once set must follow
    {800, 300},
  };
  // clang-format on
  PreviewGrid grid;
  grid.show();
  for (const Room& room : kRooms) {
    grid.resize(room.width, room.height);
    QCoreApplication::processEvents();
    const QRect inside = grid.contentsRect();
    const QRect cells = grid.viewport()->geometry();
    const std::string at = std::to_string(room.width) + "x" + std::to_string(room.height);
    EXPECT_EQ(grid.columnWidth(0), grid.rowHeight(0)) << at;
    EXPECT_EQ(15 * grid.columnWidth(0), cells.width()) << at;
    EXPECT_EQ(15 * grid.rowHeight(0), cells.height()) << at;
    // Centred: the two margins of an axis differ by at most the one odd pixel.
    const int left = cells.left() - inside.left();
    const int right = inside.right() - cells.right();
    const int top = cells.top() - inside.top();
    const int bottom = inside.bottom() - cells.bottom();
    EXPECT_LE(std::abs(left - right), 1) << at << " left " << left << " right " << right;
    EXPECT_LE(std::abs(top - bottom), 1) << at << " top " << top << " bottom " << bottom;
  }
}

}  // namespace
}  // namespace lexigrid::studio
