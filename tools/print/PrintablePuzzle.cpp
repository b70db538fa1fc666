// PrintablePuzzle.cpp: a printed puzzle's letters, list and rings, by the game's own rules.
#include "tools/print/PrintablePuzzle.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/RingShapes.h"
#include "model/TextToInteger.h"

namespace lexigrid::print {

namespace {

// On paper the cells are square and the letters stand in their middle, so a ring is centred
// on its cells both ways, and drawn a little narrower than a cell so that its caps clear
// the guide lines.
constexpr double kRingSpread = 0.92;

struct Cell {
  int column = 0;
  int row = 0;
};

// The cell a puzzle file's cell number names, by the board's own numbering.
std::optional<Cell> CellOfNumber(std::int32_t number) {
  if (number < 1 || number > kCellCount) return std::nullopt;
  return Cell{ColumnOfCellNumber(number), RowOfCellNumber(number)};
}

GridPoint PointOf(const Cell& cell, std::int16_t dx, std::int16_t dy) {
  return {cell.column + 0.5 + (dx - kCellWidth / 2.0) / kCellWidth * kRingSpread,
          cell.row + 0.5 + (dy - kRingHeight / 2.0) / kCellHeight};
}

// The pieces of a ring meet end to end. Joined into as few strokes as meet (one for most
// shapes, closed where it comes back to its start), every corner can be drawn rounded.
Ring Joined(Ring pieces) {
  Ring joined;
  while (!pieces.empty()) {
    RingStroke line = std::move(pieces.front());
    pieces.erase(pieces.begin());
    for (bool grew = true; grew;) {
      grew = false;
      for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        if (piece->front() == line.back()) {
          line.insert(line.end(), piece->begin() + 1, piece->end());
        } else if (piece->back() == line.back()) {
          line.insert(line.end(), piece->rbegin() + 1, piece->rend());
        } else if (piece->back() == line.front()) {
          line.insert(line.begin(), piece->begin(), piece->end() - 1);
        } else if (piece->front() == line.front()) {
          line.insert(line.begin(), piece->rbegin(), piece->rend() - 1);
        } else {
          continue;
        }
        pieces.erase(piece);
        grew = true;
        break;
      }
    }
    joined.push_back(std::move(line));
  }
  return joined;
}

std::optional<Ring> RingOf(const PuzzleWord& word) {
  const std::optional<Cell> start = CellOfNumber(TextToInteger(word.start));
  const std::optional<Cell> end = CellOfNumber(TextToInteger(word.end));
  const std::int32_t direction = TextToInteger(word.direction);
  if (!start || !end || direction < 1 || direction > kDirectionCodeCount) return std::nullopt;
  Ring ring;
  for (const RingPiece piece : {RingPiece::StartCap, RingPiece::EndCap, RingPiece::Sides}) {
    for (const PenStep& step : RingPieceSteps(piece, static_cast<std::int16_t>(direction))) {
      const Cell& anchor = step.anchor == PenStep::Anchor::Start ? *start : *end;
      if (step.kind == PenStep::Kind::Move || ring.empty()) ring.emplace_back();
      ring.back().push_back(PointOf(anchor, step.dx, step.dy));
    }
  }
  std::erase_if(ring, [](const RingStroke& stroke) { return stroke.size() < 2; });
  return Joined(std::move(ring));
}

}  // namespace

PrintPuzzle MakePrintPuzzle(const std::string& title, const std::string& gridLine,
                            const std::vector<PuzzleWord>& words) {
  PrintPuzzle puzzle;
  puzzle.title = title;
  puzzle.letters = gridLine.substr(0, kCellCount);
  puzzle.letters.resize(kCellCount, ' ');
  for (const PuzzleWord& word : words) {
    if (word.text.empty()) continue;
    puzzle.words.push_back(word.text);
    if (std::optional<Ring> ring = RingOf(word)) puzzle.rings.push_back(std::move(*ring));
  }
  return puzzle;
}

}  // namespace lexigrid::print
