// MouseSelection.cpp: the drag on the board, from the press through its rubber band to the release.
//
// The release takes the band down and paints what is pending before anything is matched,
// so no dialog of the completion ever finds a line on the screen.
#include "ui/MouseSelection.h"

#include "model/BoardGeometry.h"

namespace lexigrid {

MouseSelection::MouseSelection(GameState& state, BoardCanvas& canvas, PointerCapture& capture,
                               BoardPainter& painter, WordFinder& finder,
                               Announcements& announcements)
    : state_(state),
      canvas_(canvas),
      capture_(capture),
      painter_(painter),
      finder_(finder),
      announcements_(announcements),
      band_(canvas, state.shownLine) {}

void MouseSelection::Press(std::int16_t x, std::int16_t y) {
  state_.pressPoint = Point16{x, y};
  if (!PointOnBoard(state_.layout, x, y)) return;
  if (!state_.puzzleActive) return;
  capture_.capturePointer();
  // A press with no release since the last one: its line goes before a new one starts.
  band_.Start(Point16{x, y});
  state_.dragging = true;
  if (state_.startNewLine) {
    state_.startNewLine = false;
    state_.nextLine.from = Point16{x, y};
  }
  const int cellNumber = CellNumberOf(CellAt(state_.layout, x, y));
  announcements_.WordStarted(ColumnOfCellNumber(cellNumber), RowOfCellNumber(cellNumber));
}

void MouseSelection::Move(std::int16_t x, std::int16_t y) {
  if (!state_.dragging || !band_.held()) return;
  const Point16 pointer{x, y};
  state_.nextLine.to = pointer;
  if (pointer == state_.shownLine.to) return;
  band_.Follow(state_.nextLine);
}

void MouseSelection::Release(std::int16_t x, std::int16_t y) {
  capture_.releasePointer();
  if (!state_.puzzleActive || !state_.dragging) return;
  state_.releasePoint = Point16{x, y};
  state_.pressCell = CellAt(state_.layout, state_.pressPoint.x, state_.pressPoint.y);
  state_.releaseCell = CellAt(state_.layout, x, y);
  state_.dragging = false;
  state_.startNewLine = true;
  band_.TakeDown();
  canvas_.updateBoard();

  // Off the grid the cell arithmetic can name a neighbouring cell, so a release there would
  // find a word the player never reached: it matches nothing.
  if (!PointOnBoard(state_.layout, state_.pressPoint.x, state_.pressPoint.y) ||
      !PointOnBoard(state_.layout, x, y)) {
    announcements_.NothingMatched();
    return;
  }
  finder_.FinishSelection(state_.pressCell, state_.releaseCell);
}

void MouseSelection::RightButtonDown() {
  if (!state_.dragging) {
    painter_.NextRingColour();
    return;
  }
  // The rings are drawn again over the board, and a line left on the screen would be part
  // inverted, part overdrawn: it goes first and comes back on the new rings, so the drag and
  // its release go on as before.
  band_.WithoutLine([this] { painter_.NextRingColour(); });
}

void MouseSelection::EndDrag() {
  if (!state_.dragging) return;
  state_.dragging = false;
  state_.startNewLine = true;
  band_.TakeDown();
  capture_.releasePointer();
  announcements_.WordDropped();
}

}  // namespace lexigrid
