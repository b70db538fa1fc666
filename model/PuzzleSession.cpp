// PuzzleSession.cpp: starting, clearing and restoring a puzzle in the word stores.
#include "model/PuzzleSession.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/TextToInteger.h"

namespace lexigrid {
namespace {

constexpr int kLetterCount = kGridColumns * kGridRows;
// The start, end and direction stores are read cut to this many characters, as matching does.
constexpr std::size_t kStoredNumberChars = 4;

// What finding one remaining row records: its two cells and its direction.
struct RowFind {
  CellId startCell;
  CellId endCell;
  std::int16_t direction;
};

std::int32_t StoredNumber(TextStore& store, int index) {
  std::string text;
  store.select(index);
  store.selectedText(kStoredNumberChars, text);
  return TextToInteger(text);
}

bool OnBoard(CellId cell) { return cell >= kFirstCellId && cell <= kLastCellId; }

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
    if (!OnBoard(row.startCell) || !OnBoard(row.endCell)) return false;
    if (word.startCell != row.startCell || word.endCell != row.endCell) return false;
    if (word.direction != row.direction) return false;
    rows.erase(rows.begin() + word.listIndex);
  }
  return true;
}

}  // namespace

void StartLoadedPuzzle(GameState& state) {
  state.wordsLeft = state.puzzleWordCount;
  for (int p = 0; p < kLetterCount; ++p) {
    const std::size_t at = static_cast<std::size_t>(p);
    const char letter = at < state.gridLine.size() ? state.gridLine[at] : ' ';
    state.letterStore->append(std::string(1, letter));
  }
  for (int k = 0; k < state.wordsLeft; ++k) {
    const PuzzleWord& word = state.puzzleWords[static_cast<std::size_t>(k)];
    state.wordList->append(word.text);
    state.startStore->append(word.start);
    state.endStore->append(word.end);
    state.directionStore->append(word.direction);
  }
  state.puzzleActive = true;
  state.loadOk = true;
  state.unsavedProgress = false;
  state.foundCount = 0;
  state.clockRunning = true;
}

void ClearPuzzle(GameState& state) {
  state.wordList->clear();
  state.letterStore->clear();
  state.startStore->clear();
  state.endStore->clear();
  state.directionStore->clear();
  state.foundCount = 0;
  state.puzzleActive = false;
}

void RemoveWord(GameState& state, int index) {
  state.wordList->remove(index);
  state.startStore->remove(index);
  state.endStore->remove(index);
  state.directionStore->remove(index);
  --state.wordsLeft;
}

bool ReplayFoundWords(GameState& state) {
  const int count = std::clamp<int>(state.foundCount, 0, static_cast<int>(state.found.size()));
  if (!FindsFitRows(state, count, RemainingRows(state))) {
    state.foundCount = 0;
    state.elapsedSeconds = 0;
    state.wordList->select(0);
    return false;
  }
  for (int i = 0; i < count; ++i) RemoveWord(state, state.found[static_cast<std::size_t>(i)].listIndex);
  state.wordList->select(0);
  return true;
}

}  // namespace lexigrid
