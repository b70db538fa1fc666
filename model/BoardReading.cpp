// BoardReading.cpp: what a screen reader reads of the board: its name, letters and found words.
#include "model/BoardReading.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "model/BoardGeometry.h"
#include "model/TextToInteger.h"

namespace lexigrid {

namespace {

// The letters stay in the store from a puzzle's start until the board is cleared.
bool PuzzleOnBoard(const GameState& state) { return state.letterStore->count() > 0; }


// Ids run down the columns, 300 + 15 * column + row, so id 332 lies in column 2, row 2.
int ColumnOf(CellId id) { return ColumnOfCellNumber(CellNumberOf(id)); }
int RowOf(CellId id) { return RowOfCellNumber(CellNumberOf(id)); }
int Sign(int v) { return (v > 0) - (v < 0); }

// The word of the puzzle file whose first and last cells these are.
std::string_view WordText(const GameState& state, const FoundWord& found) {
  // Searches puzzleWords rather than wordList, because RemoveWord takes a found word's row out of
  // the stores.
  const int count = std::min<int>(state.puzzleWordCount, kMaxPuzzleWords);
  for (int k = 0; k < count; ++k) {
    const PuzzleWord& word = state.puzzleWords[static_cast<std::size_t>(k)];
    if (CellIdOfNumber(TextToInteger(word.start)) == found.startCell &&
        CellIdOfNumber(TextToInteger(word.end)) == found.endCell) {
      return word.text;
    }
  }
  return {};
}

// Readings run row by row although ids run column by column: column 2, row 1 is reading 1 * 15 + 2
// = 17. The index is not checked here, so column and row must lie on the board.
void AddWord(std::vector<CellReading>& cells, int column, int row, std::string_view text) {
  std::string& description =
      cells[static_cast<std::size_t>(row * kGridColumns + column)].description;
  // A cell shared by two finds reads like "in LYNX, found; in OX, found", in the order of the
  // finds.
  if (!description.empty()) description += "; ";
  description += "in ";
  description += text;
  description += ", found";
}

}  // namespace

bool BoardShowsComplete(const GameState& state) {
  // No words left is not enough: ClearPuzzle keeps wordsLeft, so an emptied board can have 0 too.
  return PuzzleOnBoard(state) && !state.puzzleActive && state.wordsLeft <= 0;
}

std::string BoardName(const GameState& state) {
  if (BoardShowsComplete(state)) return state.currentTitle + ": puzzle complete";
  return PuzzleOnBoard(state) ? state.currentTitle : std::string("Board");
}

std::vector<CellReading> ReadBoard(const GameState& state) {
  std::vector<CellReading> cells(static_cast<std::size_t>(kCellCount));
  if (!PuzzleOnBoard(state) || BoardShowsComplete(state)) return cells;
  for (int p = 0; p < kCellCount; ++p) {
    const std::size_t at = static_cast<std::size_t>(p);
    const char letter = at < state.gridLine.size() ? state.gridLine[at] : ' ';
    if (letter != ' ') cells[at].name = std::string(1, letter);
  }
  const int found = std::min<int>(state.foundCount, kMaxFoundWords);
  for (int i = 0; i < found; ++i) {
    const FoundWord& word = state.found[static_cast<std::size_t>(i)];
    // Keeps the indexes AddWord computes inside cells.
    if (!IsGridCell(word.startCell) || !IsGridCell(word.endCell)) continue;
    const std::string_view text = WordText(state, word);
    if (text.empty()) continue;  // a damaged record naming no word of the puzzle
    const int dc = ColumnOf(word.endCell) - ColumnOf(word.startCell);
    const int dr = RowOf(word.endCell) - RowOf(word.startCell);
    const bool straight = dc == 0 || dr == 0 || std::abs(dc) == std::abs(dr);
    // With dc = 3 and dr = 1 the walk below would end two rows beyond the last cell, perhaps off
    // the board.
    if (!straight) {
      AddWord(cells, ColumnOf(word.startCell), RowOf(word.startCell), text);
      AddWord(cells, ColumnOf(word.endCell), RowOf(word.endCell), text);
      continue;
    }
    const int steps = std::max(std::abs(dc), std::abs(dr));
    // From column 2, row 5 to column 5, row 2 there are 3 steps through (2,5), (3,4), (4,3) and
    // (5,2). Equal cells give 0 steps and one reading.
    for (int s = 0; s <= steps; ++s) {
      AddWord(cells, ColumnOf(word.startCell) + s * Sign(dc), RowOf(word.startCell) + s * Sign(dr),
              text);
    }
  }
  return cells;
}

}  // namespace lexigrid
