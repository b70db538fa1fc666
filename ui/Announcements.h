// Announcements.h: what happened on the board, for whoever tells a screen reader of it.
#pragma once

#include <string_view>

namespace lexigrid {

// The selection calls these as things happen; what is said, and how it reaches the
// player, is the implementation's. Columns and rows count from 0.
class Announcements {
 public:
  virtual ~Announcements() = default;

  // A selection was anchored on this cell.
  virtual void WordStarted(int column, int row) = 0;
  // word was found and ringed; wordsLeft words remain (0 after the last).
  virtual void WordFound(std::string_view word, int wordsLeft) = 0;
  // A selection ended on the board and matched no word.
  virtual void NothingMatched() = 0;
  // A selection in progress was given up without being matched.
  virtual void WordDropped() = 0;
  // The last word was found: the puzzle is over.
  virtual void PuzzleComplete() = 0;
};

}  // namespace lexigrid
