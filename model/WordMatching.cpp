// WordMatching.cpp: matches a drag's two cells against the remaining words and records a find.
#include "model/WordMatching.h"

#include <string>
#include <utility>

#include "model/BoardGeometry.h"
#include "model/PuzzleSession.h"
#include "model/TextToInteger.h"

namespace lexigrid {

namespace {

// The start, end and direction stores are read cut to this many characters.
constexpr std::size_t kStoredNumberChars = 4;

// A text that does not convert gives 0 and so CellId 299, which names no cell.
CellId StoredCell(TextStore& store, int index) {
  return CellIdOfNumber(StoredNumber(store, index));
}

}  // namespace

std::int32_t StoredNumber(TextStore& store, int index) {
  std::string text;
  store.select(index);
  store.selectedText(kStoredNumberChars, text);
  return TextToInteger(text);
}

bool MatchSelection(GameState& state, CellId pressCell, CellId releaseCell) {
  bool matched = false;
  if (state.wordsLeft <= 0) return false;
  int i = 0;
  for (; i < state.wordsLeft; ++i) {
    const CellId s = StoredCell(*state.startStore, i);
    const CellId e = StoredCell(*state.endStore, i);
    if (pressCell == s && releaseCell == e) {
      matched = true;
      state.reversedMatch = false;
    }
    if (releaseCell == s && pressCell == e) {
      matched = true;
      state.reversedMatch = true;
    }
    if (matched) break;
  }
  if (matched) state.wordList->select(i);
  return matched;
}

bool RecordFoundWord(GameState& state, const RingDrawer& drawRing) {
  const int idx = state.wordList->selectedIndex();
  if (idx < 0) return false;
  CellOrigin(state.layout, state.pressCell, state.ringStart.x, state.ringStart.y);
  CellOrigin(state.layout, state.releaseCell, state.ringEnd.x, state.ringEnd.y);
  if (state.reversedMatch) {
    std::swap(state.ringStart, state.ringEnd);
    std::swap(state.pressCell, state.releaseCell);
  }
  const auto direction = static_cast<std::int16_t>(StoredNumber(*state.directionStore, idx));
  // The table holds a record for every word a puzzle may have; a find past it (which no
  // puzzle the readers accept can produce) is still ringed and removed, just not recorded.
  if (state.foundCount < kMaxFoundWords) {
    ++state.foundCount;
    state.found[static_cast<std::size_t>(state.foundCount - 1)] =
        FoundWord{static_cast<std::int16_t>(idx), state.pressCell, state.releaseCell, direction};
  }
  if (drawRing) drawRing(direction);
  state.unsavedProgress = true;
  RemoveWord(state, idx);
  state.wordList->select(0);
  return state.wordsLeft == 0;
}

}  // namespace lexigrid
