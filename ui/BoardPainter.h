// BoardPainter.h: what the board and its rings look like, and the clearing of the board.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "ui/BoardCanvas.h"

namespace lexigrid {

// Draws the grey board, its letters and the found words' rings onto the canvas from the
// game state, and owns the ring colour's cycle. Nothing of the board is drawn while no
// puzzle is active, so whatever the platform erased then stays erased.
class BoardPainter {
 public:
  // state and canvas outlive the painter.
  BoardPainter(GameState& state, BoardCanvas& canvas);

  // The paint message: letters and rings, when a puzzle is active.
  void Paint();
  // The title, the board frame and every letter of letterStore; leaves the store with its
  // last entry selected.
  void PaintLetters();
  // Paints what is pending, then empties the game's puzzle (ClearPuzzle) and leaves the bare
  // frame with no title.
  void ClearBoard();
  // One ring from state.ringStart to state.ringEnd in state.ringColour; direction 1..8.
  void DrawRing(std::int16_t direction);
  // The rings of the first foundCount found words, in the current colour.
  void RedrawRings();
  // With a puzzle active: the next colour of the cycle, every ring drawn again in it.
  void NextRingColour();

 private:
  void DrawStartCap(std::int16_t direction);
  void DrawEndCap(std::int16_t direction);
  void DrawRingSides(std::int16_t direction);

  GameState& state_;
  BoardCanvas& canvas_;
};

}  // namespace lexigrid
