// KeyboardSelection.cpp: playing the board from the keyboard, and what a screen reader hears of it.
//
// The board's grid control takes the keyboard in its place in the tab order. While it has the
// focus and a puzzle is active, a cursor cell is outlined by inverting its border pixels, as
// the rubber-band line is drawn, so inverting it again gives the board back exactly. Every
// drawing that is not an inversion (a paint, a ring, a cleared board) runs inside
// WithoutKeyMarks, which takes the outline off first and puts it back after.
//
// A selection is the mouse's own: Space or Enter on the anchor is a press at that cell's centre,
// each cursor move a pointer move to the cursor's centre, and the second Space or Enter a
// release there, so the line, the match, the ring and the completion are the mouse's.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "platform/CellGrid.h"
#include "platform/DeviceContext.h"
#include "platform/Messages.h"
#include "resources/ControlIds.h"
#include "ui/BoardReading.h"
#include "ui/BoardWindow.h"

namespace lexigrid {
namespace {

using platform::Message;
using platform::Msg;

Point16 CellCentre(const BoardLayout& layout, const BoardCursor& cell) {
  const Rect16 r = CellRectangle(layout, cell.column, cell.row);
  return Point16{static_cast<std::int16_t>((r.left + r.right) / 2),
                 static_cast<std::int16_t>((r.top + r.bottom) / 2)};
}

std::optional<CursorKey> CursorKeyOf(int key) {
  switch (key) {
    case platform::kKeyLeft:
      return CursorKey::Left;
    case platform::kKeyRight:
      return CursorKey::Right;
    case platform::kKeyUp:
      return CursorKey::Up;
    case platform::kKeyDown:
      return CursorKey::Down;
    case platform::kKeyHome:
      return CursorKey::Home;
    case platform::kKeyEnd:
      return CursorKey::End;
    default:
      return std::nullopt;
  }
}

constexpr int kCursorOutlineWidth = 2;  // pixels, from the cell's edge inwards

}  // namespace

void BoardWindow::SetUpKeyboard() {
  const Rect16& first = state_.layout.firstCell;
  createCellGrid(
      ids::kBoardGrid,
      platform::Rect{first.left, first.top, first.left + kGridWidth, first.top + kGridHeight},
      kGridRows, kGridColumns);
  setItemName(ids::kWordList, "Words");
  setAccelerator('o', ids::kOpen);
  setAccelerator('s', ids::kSave);
  setAccelerator('r', ids::kRestore);
  setAccelerator('q', ids::kExit);
  TellScreenReader();
}

void BoardWindow::BoardKeyDown(int key, int keyState) {
  if (key == platform::kKeyEscape) {
    if (KeyAnchored()) {
      DropKeySelection();
      return;
    }
    // The window's close request, as Escape is everywhere else in it.
    sendCommand(platform::kIdCancel);
    return;
  }
  if (!state_.puzzleActive) return;
  if (key == platform::kKeySpace || key == platform::kKeyEnter) {
    if (KeyAnchored()) {
      EndKeySelection();
    } else if (!state_.dragging) {
      AnchorKeySelection();
    }
    return;
  }
  const std::optional<CursorKey> move = CursorKeyOf(key);
  if (!move) return;
  const BoardCursor next = MoveCursor(cursor, *move, (keyState & platform::kKeyCtrl) != 0);
  if (next == cursor) return;
  if (cursorShown) DrawCursorOutline();
  cursor = next;
  if (cursorShown) DrawCursorOutline();
  if (KeyAnchored()) {
    const Point16 to = CellCentre(state_.layout, cursor);
    Move(to.x, to.y);
  }
  cellGrid(ids::kBoardGrid).setCurrent(cursor.row, cursor.column);
}

void BoardWindow::BoardFocusChanged() {
  // A selection does not outlive the focus: its line would stay with no cursor to end it.
  if (!cellGrid(ids::kBoardGrid).hasFocus()) DropKeySelection();
  SyncKeyMarks();
}

void BoardWindow::ResetBoardCursor() {
  if (cursorShown) DrawCursorOutline();
  cursor = BoardCursor{};
  if (cursorShown) DrawCursorOutline();
  cellGrid(ids::kBoardGrid).setCurrent(cursor.row, cursor.column);
}

bool BoardWindow::KeyAnchored() {
  // Whatever ended the drag (a dialog, a bar button, a press) ended the selection with it.
  if (keyAnchor && !state_.dragging) {
    keyAnchor.reset();
    cellGrid(ids::kBoardGrid).setSelected(-1, -1);
  }
  return keyAnchor.has_value();
}

void BoardWindow::AnchorKeySelection() {
  const Point16 at = CellCentre(state_.layout, cursor);
  Press(at.x, at.y);
  // The keyboard holds no mouse: the pointer stays free to press elsewhere and drop this.
  releaseCapture();
  if (!state_.dragging) return;
  keyAnchor = cursor;
  cellGrid(ids::kBoardGrid).setSelected(cursor.row, cursor.column);
}

void BoardWindow::EndKeySelection() {
  keyAnchor.reset();
  cellGrid(ids::kBoardGrid).setSelected(-1, -1);
  const Point16 at = CellCentre(state_.layout, cursor);
  WithoutKeyMarks([this, at] { Release(at.x, at.y); });
  TellScreenReader();
}

void BoardWindow::DropKeySelection() {
  if (!KeyAnchored()) return;
  keyAnchor.reset();
  cellGrid(ids::kBoardGrid).setSelected(-1, -1);
  EndDrag();
}

void BoardWindow::WithoutKeyMarks(const std::function<void()>& draw) {
  ++keyMarksHeld;
  if (cursorShown) {
    DrawCursorOutline();
    cursorShown = false;
  }
  draw();
  --keyMarksHeld;
  SyncKeyMarks();
}

void BoardWindow::SyncKeyMarks() {
  const bool wanted =
      keyMarksHeld == 0 && state_.puzzleActive && cellGrid(ids::kBoardGrid).hasFocus();
  if (wanted == cursorShown) return;
  DrawCursorOutline();
  cursorShown = wanted;
}

void BoardWindow::DrawCursorOutline() {
  const Rect16 r = CellRectangle(state_.layout, cursor.column, cursor.row);
  platform::DeviceContext dc = getDC();
  dc.setRasterOp(platform::RasterOp::Invert);
  // Two closed paths, round the cell's border pixels and just inside them, so the outline
  // shows plainly on the grey board; they share no pixel, and each is inverted once.
  for (int inset = 0; inset < kCursorOutlineWidth; ++inset) {
    const int left = r.left + inset;
    const int top = r.top + inset;
    const int right = r.right - 1 - inset;
    const int bottom = r.bottom - 1 - inset;
    const std::array<platform::Point, 5> outline = {
        platform::Point{left, top}, platform::Point{right, top}, platform::Point{right, bottom},
        platform::Point{left, bottom}, platform::Point{left, top}};
    dc.polyline(outline);
  }
}

void BoardWindow::TellScreenReader() {
  platform::CellGrid grid = cellGrid(ids::kBoardGrid);
  grid.setName(BoardName(state_));
  const std::vector<CellReading> cells = ReadBoard(state_);
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const CellReading& cell = cells[static_cast<std::size_t>(row * kGridColumns + column)];
      grid.setCell(row, column, cell.name, cell.description);
    }
  }
  grid.setCurrent(cursor.row, cursor.column);
  if (KeyAnchored()) {
    grid.setSelected(keyAnchor->row, keyAnchor->column);
  } else {
    grid.setSelected(-1, -1);
  }
}

}  // namespace lexigrid
