// KeyboardSelection.cpp: playing the board from the keyboard, and what a screen reader hears of it.
//
// The board's grid control takes the keyboard in its place in the tab order. While it has the
// focus and a puzzle is active, a cursor cell is outlined by inverting its border pixels, as
// the rubber-band line is drawn, so inverting it again gives the board back exactly. Every
// drawing that is not an inversion (a paint, a ring, a cleared board) runs inside
// WithoutKeyMarks, which takes the outline off first and puts it back after: the main window
// runs every handler so.
//
// A selection is the mouse's own: Space or Enter on the anchor is a press at that cell's centre,
// each cursor move a pointer move to the cursor's centre, and the second Space or Enter a
// release there, so the line, the match, the ring and the completion are the mouse's.
#include "ui/KeyboardSelection.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/BoardReading.h"
#include "model/BoardReadingWatch.h"
#include "platform/CellGrid.h"
#include "platform/DeviceContext.h"
#include "platform/Messages.h"

namespace lexigrid {
namespace {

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

KeyboardSelection::KeyboardSelection(GameState& state, BoardCanvas& canvas, KeyboardWindow& window,
                                     PointerCapture& capture, MouseSelection& selection)
    : state_(state), canvas_(canvas), window_(window), capture_(capture), selection_(selection) {}

void KeyboardSelection::BoardKeyDown(int key, int keyState) {
  // On the board Escape only gives up a started word: a press too many must not end the game.
  if (key == platform::kKeyEscape) {
    DropKeySelection();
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
  const BoardCursor next = MoveCursor(cursor_, *move, (keyState & platform::kKeyCtrl) != 0);
  if (next == cursor_) return;
  if (cursorShown_) DrawCursorOutline();
  cursor_ = next;
  if (cursorShown_) DrawCursorOutline();
  if (KeyAnchored()) {
    const Point16 to = CellCentre(state_.layout, cursor_);
    selection_.Move(to.x, to.y);
  }
  window_.boardGrid().setCurrent(cursor_.row, cursor_.column);
}

void KeyboardSelection::BoardFocusChanged() {
  // A selection does not outlive the focus: its line would stay with no cursor to end it.
  if (!window_.boardGrid().hasFocus()) DropKeySelection();
  SyncKeyMarks();
}

void KeyboardSelection::ResetBoardCursor() {
  if (cursorShown_) DrawCursorOutline();
  cursor_ = BoardCursor{};
  if (cursorShown_) DrawCursorOutline();
  window_.boardGrid().setCurrent(cursor_.row, cursor_.column);
}

bool KeyboardSelection::KeyAnchored() {
  // Whatever ended the drag (a dialog, a bar button, a press) ended the selection with it.
  if (keyAnchor_ && !state_.dragging) {
    keyAnchor_.reset();
    window_.boardGrid().setSelected(-1, -1);
  }
  return keyAnchor_.has_value();
}

void KeyboardSelection::AnchorKeySelection() {
  const Point16 at = CellCentre(state_.layout, cursor_);
  selection_.Press(at.x, at.y);
  // The keyboard holds no mouse: the pointer stays free to press elsewhere and drop this.
  capture_.releasePointer();
  if (!state_.dragging) return;
  keyAnchor_ = cursor_;
  window_.boardGrid().setSelected(cursor_.row, cursor_.column);
}

void KeyboardSelection::EndKeySelection() {
  keyAnchor_.reset();
  window_.boardGrid().setSelected(-1, -1);
  const Point16 at = CellCentre(state_.layout, cursor_);
  selection_.Release(at.x, at.y);
}

void KeyboardSelection::DropKeySelection() {
  if (!KeyAnchored()) return;
  keyAnchor_.reset();
  window_.boardGrid().setSelected(-1, -1);
  selection_.EndDrag();
}

void KeyboardSelection::WithoutKeyMarks(const std::function<void()>& draw) {
  ++keyMarksHeld_;
  if (cursorShown_) {
    DrawCursorOutline();
    cursorShown_ = false;
  }
  draw();
  --keyMarksHeld_;
  SyncKeyMarks();
}

void KeyboardSelection::SyncKeyMarks() {
  const bool wanted = keyMarksHeld_ == 0 && state_.puzzleActive && window_.boardGrid().hasFocus();
  if (wanted == cursorShown_) return;
  DrawCursorOutline();
  cursorShown_ = wanted;
}

void KeyboardSelection::DrawCursorOutline() {
  const Rect16 r = CellRectangle(state_.layout, cursor_.column, cursor_.row);
  platform::DeviceContext dc = canvas_.boardDC();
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

void KeyboardSelection::TellScreenReader() {
  platform::CellGrid grid = window_.boardGrid();
  grid.setName(BoardName(state_));
  // Every handler ends here, a pointer move as much as a found word: the cells are read and
  // handed to the grid only when what they are read from has changed.
  if (readingWatch_.Changed(state_)) {
    const std::vector<CellReading> cells = ReadBoard(state_);
    for (int row = 0; row < kGridRows; ++row) {
      for (int column = 0; column < kGridColumns; ++column) {
        const CellReading& cell = cells[static_cast<std::size_t>(row * kGridColumns + column)];
        grid.setCell(row, column, cell.name, cell.description);
      }
    }
  }
  grid.setCurrent(cursor_.row, cursor_.column);
  if (KeyAnchored()) {
    grid.setSelected(keyAnchor_->row, keyAnchor_->column);
  } else {
    grid.setSelected(-1, -1);
  }
}

}  // namespace lexigrid
