// MouseSelection.h: the drag on the board, from the press through its rubber band to the release.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "ui/Announcements.h"
#include "ui/BoardCanvas.h"
#include "ui/BoardPainter.h"
#include "ui/PointerCapture.h"
#include "ui/RubberBand.h"
#include "ui/WordFinder.h"

namespace lexigrid {

// The selection input of the board: the mouse drives it with the pointer's client pixels,
// the keyboard with cell centres. The drag's points and flags are the game state's; the
// band on the screen and its context are this piece's own.
class MouseSelection {
 public:
  // Every argument outlives the selection.
  MouseSelection(GameState& state, BoardCanvas& canvas, PointerCapture& capture,
                 BoardPainter& painter, WordFinder& finder, Announcements& announcements);

  // The left button goes down at (x, y): on the board of an active puzzle a drag starts.
  void Press(std::int16_t x, std::int16_t y);
  // The pointer is at (x, y): the band follows it while a drag runs.
  void Move(std::int16_t x, std::int16_t y);
  // The left button comes up at (x, y): the band goes, then, with both ends on the board,
  // the selection is matched.
  void Release(std::int16_t x, std::int16_t y);
  // The right button changes the ring colour and nothing else: a drag in progress goes on.
  void RightButtonDown();
  // Ends a drag in progress without matching anything: the line is removed and the context
  // and the mouse capture are given back. Whatever may open a dialog or redraw the board
  // while the button is held (the close query, the bar buttons) calls it first, since the
  // release that would end the drag never comes to a window under a dialog.
  void EndDrag();

 private:
  GameState& state_;
  BoardCanvas& canvas_;
  PointerCapture& capture_;
  BoardPainter& painter_;
  WordFinder& finder_;
  Announcements& announcements_;
  RubberBand band_;
};

}  // namespace lexigrid
