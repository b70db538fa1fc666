// BoardPainter.cpp: the board background, its letters, the rings and the ring colour.
//
// Every drawing step takes its own device context onto the whole client area and gives it
// back when it ends; nothing is cached between paints.
#include "ui/BoardPainter.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "model/BoardGeometry.h"
#include "model/PuzzleSession.h"
#include "model/RingShapes.h"
#include "platform/DeviceContext.h"
#include "ui/RingColours.h"

namespace lexigrid {
namespace {

constexpr platform::Colour kBoardGrey = platform::Rgb(128, 128, 128);

void DrawBoardFrame(platform::DeviceContext& dc, const BoardLayout& layout) {
  const Rect16& frame = layout.boardFrame;
  dc.rectangle(frame.left, frame.top, frame.right, frame.bottom);
}

// One piece of the ring from state.ringStart to state.ringEnd, with a pen of its own. Each
// line leaves out its end point, so at the corners where two pieces meet one pixel stays
// open; on a screen of more device pixels that pixel would be a visible break, so there the
// end point of every run of lines is drawn too and the ring is closed.
//
// Each run of lines from a move is drawn as one polyline: with the pen copied, a polyline
// covers exactly the pixels of its lines drawn one after another, in one drawing operation
// rather than one for each line.
void DrawRingPiece(platform::DeviceContext dc, const GameState& state, RingPiece piece,
                   std::int16_t direction) {
  const platform::Pen previous = dc.selectPen(platform::Pen{1, state.ringColour});
  const bool closeCorners = dc.deviceRatio() > 1.0;
  std::array<platform::Point, 8> run;
  run[0] = platform::Point{0, 0};  // where a fresh context's pen stands
  std::size_t count = 1;
  // The lines gathered so far, then the run goes on from the last point.
  const auto draw = [&] {
    if (count >= 2) dc.polyline(std::span<const platform::Point>(run.data(), count));
    run[0] = run[count - 1];
    count = 1;
  };
  // A run of lines ends: with its end point too, where corners are closed.
  const auto finish = [&] {
    if (count >= 2 && closeCorners) {
      const platform::Point end = run[count - 1];
      run[count++] = platform::Point{end.x + 1, end.y};
    }
    draw();
  };
  for (const PenStep& step : RingPieceSteps(piece, direction)) {
    const Point16& anchor = step.anchor == PenStep::Anchor::Start ? state.ringStart : state.ringEnd;
    const platform::Point at{anchor.x + step.dx, anchor.y + step.dy};
    if (step.kind == PenStep::Kind::Move) {
      finish();
      run[0] = at;
      continue;
    }
    if (count + 1 == run.size()) draw();  // room kept for the closing point
    run[count++] = at;
  }
  finish();
  dc.selectPen(previous);
}

}  // namespace

BoardPainter::BoardPainter(GameState& state, BoardCanvas& canvas)
    : state_(state), canvas_(canvas) {}

void BoardPainter::Paint() {
  if (!state_.puzzleActive) return;
  PaintLetters();
  RedrawRings();
}

void BoardPainter::PaintLetters() {
  platform::DeviceContext dc = canvas_.boardDC();
  canvas_.showPuzzleTitle(state_.currentTitle);
  const platform::Brush previous = dc.selectBrush(platform::Brush{kBoardGrey});
  dc.setBackgroundMode(platform::BackgroundMode::Transparent);
  DrawBoardFrame(dc, state_.layout);

  // The letters run row by row through letterStore, read from its plain copy.
  const Rect16& first = state_.layout.firstCell;
  platform::Rect cell{first.left, first.top, first.right, first.bottom};
  int entry = 0;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      dc.drawText(state_.letterStore->entry(entry).substr(0, 1), cell, platform::kTextCentre);
      cell.left += kCellWidth;
      cell.right += kCellWidth;
      ++entry;
    }
    cell.left = first.left;
    cell.right = first.right;
    cell.top += kCellHeight;
    cell.bottom += kCellHeight;
  }
  // The store is left with the last cell's entry selected, as reading each letter through
  // the selection would leave it.
  state_.letterStore->select(entry - 1);
  dc.selectBrush(previous);
}

void BoardPainter::ClearBoard() {
  // A repaint already pending (the area a closing dialog uncovered) is done first, while the
  // previous puzzle still counts as active; only then is the board blanked.
  canvas_.updateBoard();
  platform::DeviceContext dc = canvas_.boardDC();
  const platform::Brush previous = dc.selectBrush(platform::Brush{kBoardGrey});
  dc.setBackgroundMode(platform::BackgroundMode::Transparent);
  ClearPuzzle(state_);
  canvas_.showPuzzleTitle("");
  DrawBoardFrame(dc, state_.layout);
  dc.selectBrush(previous);
}

void BoardPainter::DrawRing(std::int16_t direction) {
  DrawStartCap(direction);
  DrawEndCap(direction);
  DrawRingSides(direction);
}

void BoardPainter::DrawStartCap(std::int16_t direction) {
  DrawRingPiece(canvas_.boardDC(), state_, RingPiece::StartCap, direction);
}

void BoardPainter::DrawEndCap(std::int16_t direction) {
  DrawRingPiece(canvas_.boardDC(), state_, RingPiece::EndCap, direction);
}

void BoardPainter::DrawRingSides(std::int16_t direction) {
  DrawRingPiece(canvas_.boardDC(), state_, RingPiece::Sides, direction);
}

void BoardPainter::RedrawRings() {
  const int count = std::min<int>(state_.foundCount, static_cast<int>(state_.found.size()));
  for (int i = 0; i < count; ++i) {
    const FoundWord& word = state_.found[static_cast<std::size_t>(i)];
    CellOrigin(state_.layout, word.startCell, state_.ringStart.x, state_.ringStart.y);
    CellOrigin(state_.layout, word.endCell, state_.ringEnd.x, state_.ringEnd.y);
    DrawRing(word.direction);
  }
}

void BoardPainter::NextRingColour() {
  if (!state_.puzzleActive) return;
  state_.ringColourIndex = NextRingColourIndex(state_.ringColourIndex);
  state_.ringColour = RingColourAt(state_.ringColourIndex);
  RedrawRings();
  canvas_.updateBoard();
}

}  // namespace lexigrid
