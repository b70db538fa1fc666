// MouseSelection.cpp: press, rubber-band line and release on the board.
//
// The line is drawn by inverting pixels on one device context held from the press to the
// release, so drawing it a second time removes it exactly and the board is never repainted
// for it. The release gives the context back before anything is matched, so no dialog of
// the completion ever finds a line on the screen.
#include <array>

#include "model/BoardGeometry.h"
#include "model/WordMatching.h"
#include "platform/DeviceContext.h"
#include "platform/Messages.h"
#include "ui/BoardWindow.h"
#include "ui/CompleteDialog.h"
#include "ui/InfoDialog.h"

namespace lexigrid {
namespace {

// A two-point polyline: the pixels from the first point up to, not including, the second.
void DrawLine(platform::DeviceContext& dc, const Line16& line) {
  const std::array<platform::Point, 2> points = {platform::ToPoint(line.from),
                                                 platform::ToPoint(line.to)};
  dc.polyline(points);
}

}  // namespace

void BoardWindow::Press(std::int16_t x, std::int16_t y) {
  state_.pressPoint = Point16{x, y};
  if (!PointOnBoard(state_.layout, x, y)) return;
  if (!state_.puzzleActive) return;
  setCapture();
  if (lineDC) {
    // A press with no release since the last one: its line goes before a new one starts.
    DrawLine(*lineDC, state_.shownLine);
    lineDC.reset();
  }
  lineDC.emplace(getDC());
  lineDC->setRasterOp(platform::RasterOp::Invert);
  state_.dragging = true;
  state_.shownLine = Line16{Point16{x, y}, Point16{x, y}};
  if (state_.startNewLine) {
    state_.startNewLine = false;
    state_.nextLine.from = Point16{x, y};
  }
}

void BoardWindow::Move(std::int16_t x, std::int16_t y) {
  if (!state_.dragging || !lineDC) return;
  const Point16 pointer{x, y};
  state_.nextLine.to = pointer;
  if (pointer == state_.shownLine.to) return;
  // The new line first, then the old one again: pixels both share are inverted twice and
  // end as they were, so exactly the new line remains.
  DrawLine(*lineDC, state_.nextLine);
  DrawLine(*lineDC, state_.shownLine);
  state_.shownLine.to = pointer;
}

void BoardWindow::Release(std::int16_t x, std::int16_t y) {
  releaseCapture();
  if (!state_.puzzleActive || !state_.dragging) return;
  state_.releasePoint = Point16{x, y};
  state_.pressCell = CellAt(state_.layout, state_.pressPoint.x, state_.pressPoint.y);
  state_.releaseCell = CellAt(state_.layout, x, y);
  state_.dragging = false;
  state_.startNewLine = true;
  if (lineDC) {
    DrawLine(*lineDC, state_.shownLine);
    lineDC.reset();
  }
  updateWindow();

  if (!PointOnBoard(state_.layout, state_.pressPoint.x, state_.pressPoint.y)) return;
  // Off the grid the cell arithmetic can name a neighbouring cell, so a release there would
  // find a word the player never reached: it matches nothing.
  if (!PointOnBoard(state_.layout, x, y)) return;
  if (!MatchSelection(state_, state_.pressCell, state_.releaseCell)) return;
  const bool complete =
      RecordFoundWord(state_, [this](std::int16_t direction) { DrawRing(direction); });
  if (!complete) return;

  // The last word: the clock stops at what it shows, the congratulation and then the offer
  // of more puzzles are shown, and only then is the puzzle over.
  StopClock();
  {
    CompleteDialog dialog(*this, state_);
    app().runModal(dialog);
  }
  app().messageBeep(platform::kBeepDefault);
  {
    InfoDialog moreFun(app(), "MORE_FUN", this);
    app().runModal(moreFun);
  }
  state_.puzzleActive = false;
}

void BoardWindow::RightButtonDown() {
  if (!state_.dragging || !lineDC) {
    NextRingColour();
    return;
  }
  // The rings are drawn again over the board, and a line left on the screen would be part
  // inverted, part overdrawn: it goes first and comes back on the new rings, so the drag and
  // its release go on as before.
  DrawLine(*lineDC, state_.shownLine);
  NextRingColour();
  DrawLine(*lineDC, state_.shownLine);
}

void BoardWindow::EndDrag() {
  if (!state_.dragging) return;
  state_.dragging = false;
  state_.startNewLine = true;
  if (lineDC) {
    DrawLine(*lineDC, state_.shownLine);
    lineDC.reset();
  }
  releaseCapture();
}

}  // namespace lexigrid
