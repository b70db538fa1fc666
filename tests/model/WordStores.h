// WordStores.h: test helpers that fill the four word stores from a table and read them back.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/GameState.h"
#include "model/TextStore.h"
#include "tests/support/StoreEntries.h"

namespace lexigrid::test {

// One remaining word as the stores hold it: text, start and end cell numbers, DirectionCode.
struct WordRow {
  std::string text;
  std::string start;
  std::string end;
  std::string direction;
};

// W1..W4 down columns 0..3, each from row 0 to row 4 (cell numbers 1-5, 16-20, 31-35, 46-50).
inline const std::vector<WordRow> kFourWords = {{"W1", "1", "5", "3"},
                                                {"W2", "16", "20", "3"},
                                                {"W3", "31", "35", "3"},
                                                {"W4", "46", "50", "3"}};

// Appends the words to the four stores in order, sets wordsLeft, selects entry 0 of wordList
// (as a started puzzle has it) and gives the state the narrow layout.
inline void FillWords(GameState& state, const std::vector<WordRow>& words) {
  ChooseLayout(state, 800);
  for (const WordRow& w : words) {
    state.wordList->append(w.text);
    state.startStore->append(w.start);
    state.endStore->append(w.end);
    state.directionStore->append(w.direction);
  }
  state.wordsLeft = static_cast<std::int16_t>(words.size());
  state.wordList->select(0);
}

// The four word stores, entry by entry.
struct Stores {
  std::vector<std::string> words, starts, ends, directions;
  friend bool operator==(const Stores&, const Stores&) = default;
};

inline Stores ReadStores(GameState& state) {
  return {Entries(*state.wordList), Entries(*state.startStore), Entries(*state.endStore),
          Entries(*state.directionStore)};
}

}  // namespace lexigrid::test
