// BoardReading.h: what a screen reader reads of the board: its name, letters and found words.
#pragma once

#include <string>
#include <vector>

#include "model/GameState.h"

namespace lexigrid {

struct CellReading {
  std::string name;         // the letter; empty while no puzzle is on the board
  std::string description;  // "in LYNX, found" for each found word through the cell, joined by "; "
  friend bool operator==(const CellReading&, const CellReading&) = default;
};

// Whether the puzzle on the board is over, its last word found: the board shows erased then,
// until the next puzzle, and reads so.
bool BoardShowsComplete(const GameState& state);

// The puzzle's title while a puzzle is on the board, "<title>: puzzle complete" once its last
// word is found (the board shows erased then), else "Board".
std::string BoardName(const GameState& state);

// kGridRows x kGridColumns readings, row by row, all empty without a puzzle on the board and
// after its last word is found. A found word covers the cells on the straight
// line from its first cell to its last; one whose cells lie on no line (only a damaged
// progress file gives one) covers those two cells alone, and cells outside the board none.
std::vector<CellReading> ReadBoard(const GameState& state);

}  // namespace lexigrid
