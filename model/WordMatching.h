// WordMatching.h: turns the two cells of a drag into a found word.
#pragma once

#include <cstdint>
#include <functional>

#include "model/GameState.h"

namespace lexigrid {

// Entry index of the start, end or direction store as a number: selected, read cut to 4
// characters and converted with TextToInteger (a text that is not a number gives 0).
std::int32_t StoredNumber(TextStore& store, int index);

// Scans the remaining words (indexes 0 .. wordsLeft - 1, in store order) for the first whose
// stored first and last cells are pressCell and releaseCell, in either order. On a match it
// sets reversedMatch and selects the entry in wordList.
bool MatchSelection(GameState& state, CellId pressCell, CellId releaseCell);

// Draws one ring from state.ringStart to state.ringEnd in state.ringColour.
using RingDrawer = std::function<void(std::int16_t direction)>;

// Called right after MatchSelection returned true: records the match as the next FoundWord,
// has its ring drawn through drawRing (before the word leaves the stores; an empty drawRing
// draws nothing), removes it from the four word stores and returns whether no word is left.
// found has room for every word a puzzle may hold; should foundCount already be at
// kMaxFoundWords, the word is still ringed and removed but not recorded. With no entry of
// wordList selected there is no match to record: nothing changes and the result is false.
bool RecordFoundWord(GameState& state, const RingDrawer& drawRing);

}  // namespace lexigrid
