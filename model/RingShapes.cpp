// RingShapes.cpp: the outline of a ring for each of the four word directions.
#include "model/RingShapes.h"

#include <array>

#include "model/BoardGeometry.h"

namespace lexigrid {
namespace {

using Kind = PenStep::Kind;
using Anchor = PenStep::Anchor;

// M and L move the pen or draw a line; S and E take the offset from the start or the end cell.
constexpr PenStep MS(std::int16_t dx, std::int16_t dy) {
  return {Kind::Move, Anchor::Start, dx, dy};
}
constexpr PenStep LS(std::int16_t dx, std::int16_t dy) {
  return {Kind::Line, Anchor::Start, dx, dy};
}
constexpr PenStep ME(std::int16_t dx, std::int16_t dy) { return {Kind::Move, Anchor::End, dx, dy}; }
constexpr PenStep LE(std::int16_t dx, std::int16_t dy) { return {Kind::Line, Anchor::End, dx, dy}; }

// Along a row: the start cap closes the left side of the first cell, the end cap the right
// side of the last, and the sides run level.
constexpr std::array kRowStart = {MS(kCellWidth, 0), LS(4, 0),  LS(0, 5),
                                  LS(0, 10),         LS(4, 15), LS(kCellWidth, 15)};
constexpr std::array kRowEnd = {ME(0, 0),           LE(24, 0),  LE(kCellWidth, 5),
                                LE(kCellWidth, 10), LE(24, 15), LE(0, 15)};
constexpr std::array kRowSides = {MS(kCellWidth, 0), LE(0, 0), MS(kCellWidth, 15), LE(0, 15)};

// Down to the right: the caps cut the upper left corner of the first cell and the lower
// right corner of the last.
constexpr std::array kFallingStart = {MS(5, 10), LS(5, 5), LS(10, 0), LS(18, 0)};
constexpr std::array kFallingEnd = {ME(8, 15), LE(20, 15), LE(24, 10), LE(24, 5)};
constexpr std::array kFallingSides = {MS(5, 10), LE(8, 15), MS(18, 0), LE(24, 5)};

// Down a column: the caps arch over the first cell and under the last.
constexpr std::array kColumnStart = {MS(4, 15), LS(4, 5),  LS(8, 0),
                                     LS(20, 0), LS(24, 5), LS(24, 15)};
constexpr std::array kColumnEnd = {ME(4, 0),   LE(4, 10),  LE(8, 15),
                                   LE(20, 15), LE(24, 10), LE(24, 0)};
constexpr std::array kColumnSides = {MS(4, 15), LE(4, 0), MS(24, 15), LE(24, 5)};

// Down to the left: the caps cut the upper right corner of the first cell and the lower
// left corner of the last.
constexpr std::array kRisingStart = {MS(10, 0), LS(18, 0), LS(23, 5), LS(23, 10)};
constexpr std::array kRisingEnd = {ME(4, 5), LE(4, 10), LE(8, 15), LE(16, 15)};
constexpr std::array kRisingSides = {MS(10, 0), LE(4, 5), MS(23, 10), LE(16, 15)};

struct Shape {
  std::span<const PenStep> startCap;
  std::span<const PenStep> endCap;
  std::span<const PenStep> sides;
};

// clang-format off
constexpr std::array<Shape, kDirectionCodeCount> kShapes = {{
    {kRowStart, kRowEnd, kRowSides},
    {kFallingStart, kFallingEnd, kFallingSides},
    {kColumnStart, kColumnEnd, kColumnSides},
    {kRisingStart, kRisingEnd, kRisingSides},
}};
// clang-format on

}  // namespace

std::span<const PenStep> RingPieceSteps(RingPiece piece, std::int16_t direction) {
  if (direction < 1 || direction > kDirectionCodeCount) return {};
  const Shape& shape = kShapes[static_cast<std::size_t>(direction - 1)];
  switch (piece) {
    case RingPiece::StartCap:
      return shape.startCap;
    case RingPiece::EndCap:
      return shape.endCap;
    case RingPiece::Sides:
      return shape.sides;
  }
  return {};
}

}  // namespace lexigrid
