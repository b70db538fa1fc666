// BoardAnnouncer.h: the main window's announcements to the screen reader.
#pragma once

#include <string_view>

#include "ui/Announcements.h"

namespace lexigrid {

// Says nothing yet: the screen reader learns of the board from the cell grid's names
// alone (KeyboardSelection::TellScreenReader), until the spoken words are chosen.
class BoardAnnouncer final : public Announcements {
 public:
  void WordStarted(int column, int row) override;
  void WordFound(std::string_view word, int wordsLeft) override;
  void NothingMatched() override;
  void WordDropped() override;
  void PuzzleComplete() override;
};

}  // namespace lexigrid
