// BoardAnnouncer.h: the main window's announcements to the screen reader.
#pragma once

#include <string>
#include <string_view>

#include "model/GameState.h"
#include "ui/Announcements.h"
#include "ui/KeyboardWindow.h"

namespace lexigrid {

// Tells the player what a move did, through the board's grid, so the reader's focus stays
// on the board: a started word by its letter and place, a found word by its name with how
// many are left, an attempt that matched nothing, a dropped word, the end of the puzzle.
class BoardAnnouncer final : public Announcements {
 public:
  // Both outlive the announcer; the grid is looked up at each announcement.
  BoardAnnouncer(const GameState& state, KeyboardWindow& window);

  void WordStarted(int column, int row) override;
  void WordFound(std::string_view word, int wordsLeft) override;
  void NothingMatched() override;
  void WordDropped() override;
  void PuzzleComplete() override;

 private:
  void Say(const std::string& text);

  const GameState& state_;
  KeyboardWindow& window_;
};

}  // namespace lexigrid
