// ProgressReplay.cpp: checking saved finds against the rows they name, then removing those rows.
#include "model/ProgressReplay.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/PuzzleSession.h"
#include "model/WordMatching.h"

namespace lexigrid {
namespace {

// What finding one remaining row records: its two cells and its direction.
struct RowFind {
  CellId startCell;
  CellId endCell;
  std::int16_t direction;
};

// The rows left in the stores, read as matching reads them.
std::vector<RowFind> RemainingRows(GameState& state) {
  std::vector<RowFind> rows;
  const int count = std::min(static_cast<int>(state.wordsLeft), state.startStore->count());
  for (int i = 0; i < count; ++i) {
    rows.push_back(RowFind{CellIdOfNumber(StoredNumber(*state.startStore, i)),
                           CellIdOfNumber(StoredNumber(*state.endStore, i)),
                           static_cast<std::int16_t>(StoredNumber(*state.directionStore, i))});
  }
  return rows;
}

// Whether the records could have come from finding rows in this order.
bool FindsFitRows(const GameState& state, int count, std::vector<RowFind> rows) {
  for (int i = 0; i < count; ++i) {
    const FoundWord& word = state.found[static_cast<std::size_t>(i)];
    if (word.listIndex < 0 || word.listIndex >= static_cast<int>(rows.size())) return false;
    const RowFind& row = rows[static_cast<std::size_t>(word.listIndex)];
    if (!IsGridCell(row.startCell) || !IsGridCell(row.endCell)) return false;
    if (word.startCell != row.startCell || word.endCell != row.endCell) return false;
    if (word.direction != row.direction) return false;
    rows.erase(rows.begin() + word.listIndex);
  }
  return true;
}

}  // namespace

bool ReplayFoundWords(GameState& state) {
  const int count = std::clamp<int>(state.foundCount, 0, static_cast<int>(state.found.size()));
  if (!FindsFitRows(state, count, RemainingRows(state))) {
    state.foundCount = 0;
    state.elapsedSeconds = 0;
    state.wordList->select(0);
    return false;
  }
  for (int i = 0; i < count; ++i)
    RemoveWord(state, state.found[static_cast<std::size_t>(i)].listIndex);
  state.wordList->select(0);
  return true;
}

}  // namespace lexigrid
