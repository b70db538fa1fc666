// RingShapes.h: the pen moves outlining a found word's ring, on the board and on paper.
#pragma once

#include <cstdint>
#include <span>

namespace lexigrid {

// A ring is drawn in three pieces, each with a pen of its own: the cap closing the word's
// first cell, the cap closing its last cell, and the two sides joining them.
enum class RingPiece : std::uint8_t { StartCap, EndCap, Sides };

// One pen move: a move to, or a line to (end point left out), a point given as an offset
// from the origin of the ring's start cell or of its end cell.
struct PenStep {
  enum class Kind : std::uint8_t { Move, Line };
  enum class Anchor : std::uint8_t { Start, End };
  Kind kind;
  Anchor anchor;
  std::int16_t dx;  // 0..kCellWidth
  std::int16_t dy;  // 0..15
};

// The height every ring spans from its cells' top: the upper rows, where the letters stand.
inline constexpr std::int16_t kRingHeight = 15;

// Direction codes run from 1 to this: 1 along a row, 2 down to the right, 3 down a column,
// 4 down to the left. Any other code names no direction and gets no ring.
inline constexpr std::int16_t kDirectionCodeCount = 4;

// The steps of one piece for a direction code; empty for a code outside 1..4.
std::span<const PenStep> RingPieceSteps(RingPiece piece, std::int16_t direction);

}  // namespace lexigrid
