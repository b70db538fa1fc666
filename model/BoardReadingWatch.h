// BoardReadingWatch.h: whether the board reads otherwise than when last looked at.
#pragma once

#include <string>
#include <vector>

#include "model/FoundWord.h"
#include "model/GameState.h"
#include "model/PuzzleWord.h"

namespace lexigrid {

// Keeps a copy of what BoardName and ReadBoard read of a state (whether a puzzle is on the
// board and whether it is over, its title, letters, words and finds), so that whoever tells a screen reader of the
// board reads it again only when that has changed: far cheaper than the readings themselves.
class BoardReadingWatch {
 public:
  // True when state may read otherwise than the state last seen here (always on the first
  // call), and then keeps state's copy; false when the readings are sure to be the same.
  bool Changed(const GameState& state);

 private:
  bool seen_ = false;
  bool onBoard_ = false;
  bool complete_ = false;
  std::string title_;
  std::string gridLine_;
  std::vector<PuzzleWord> words_;
  std::vector<FoundWord> found_;
};

}  // namespace lexigrid
