// BoardReadingWatch.cpp: whether the board reads otherwise than when last looked at.
#include "model/BoardReadingWatch.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "model/BoardReading.h"

namespace lexigrid {

// Compares the fields behind the board's readings with the copy kept from the last reported
// change, and replaces that copy only when something differs. The counts are clamped first, so a
// damaged one cannot carry the spans past their arrays. Whole records are compared, so a changed
// listIndex alone also gives true.
bool BoardReadingWatch::Changed(const GameState& state) {
  const bool onBoard = state.letterStore->count() > 0;
  const bool complete = BoardShowsComplete(state);
  const std::span<const PuzzleWord> words(
      state.puzzleWords.data(),
      static_cast<std::size_t>(std::clamp<int>(state.puzzleWordCount, 0, kMaxPuzzleWords)));
  const std::span<const FoundWord> found(
      state.found.data(),
      static_cast<std::size_t>(std::clamp<int>(state.foundCount, 0, kMaxFoundWords)));
  // Without seen_, a first state equal to the empty members would count as unchanged.
  if (seen_ && onBoard == onBoard_ && complete == complete_ && state.currentTitle == title_ && state.gridLine == gridLine_ &&
      std::ranges::equal(words, words_) && std::ranges::equal(found, found_)) {
    return false;
  }
  seen_ = true;
  onBoard_ = onBoard;
  complete_ = complete;
  title_ = state.currentTitle;
  gridLine_ = state.gridLine;
  words_.assign(words.begin(), words.end());
  found_.assign(found.begin(), found.end());
  return true;
}

}  // namespace lexigrid
