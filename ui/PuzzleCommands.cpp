// PuzzleCommands.cpp: the Open, Save, Restore and Fun buttons.
//
// The names of the puzzle in play (currentTitle, currentFileName) are what Save writes its
// progress under. The selection dialog moves them with the player's pick, so a showing that
// ends without a puzzle being started (Cancel, a deletion, an empty book) gives them back:
// Save then always writes the puzzle on the board under its own names.
#include <string>

#include "files/ProgressFile.h"
#include "files/PuzzleBook.h"
#include "model/ProgressReplay.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "resources/ControlIds.h"
#include "ui/BoardWindow.h"
#include "ui/InfoDialog.h"
#include "ui/SelectPuzzleDialog.h"

namespace lexigrid {
namespace {

// The names held before a selection showing, put back unless keep() is called.
class HeldPuzzleNames {
 public:
  explicit HeldPuzzleNames(GameState& state)
      : state_(state), title_(state.currentTitle), fileName_(state.currentFileName) {}
  ~HeldPuzzleNames() {
    if (kept_) return;
    state_.currentTitle = title_;
    state_.currentFileName = fileName_;
  }
  HeldPuzzleNames(const HeldPuzzleNames&) = delete;
  HeldPuzzleNames& operator=(const HeldPuzzleNames&) = delete;

  // The chosen puzzle is about to replace the one in play: its names stay.
  void keep() { kept_ = true; }

 private:
  GameState& state_;
  std::string title_;
  std::string fileName_;
  bool kept_ = false;
};

}  // namespace

// Open and Restore replace the puzzle in play: with unsaved progress the player is asked
// first. False when the answer is Cancel.
bool BoardWindow::ConfirmPuzzleLoss() {
  if (!state_.puzzleActive || !state_.unsavedProgress) return true;
  const int answer = ShowNote("Current puzzle will be lost!", "WARNING", platform::kBeepQuestion);
  return answer != platform::kIdCancel;
}

int BoardWindow::RunSelectDialog(std::string_view templateName) {
  SelectPuzzleDialog dialog(*this, state_, templateName);
  return app().runModal(dialog);
}

void BoardWindow::Open() {
  if (!ConfirmPuzzleLoss()) return;
  state_.bookKind = BookKind::PuzzleBook;
  if (!OpenBook()) return;
  HeldPuzzleNames held(state_);
  if (RunSelectDialog(kSelectPuzzleTemplate) == platform::kIdCancel) return;
  // An empty book offers nothing to load: the puzzle on the board stays as it was.
  if (!state_.selectionValid) return;
  held.keep();
  state_.elapsedSeconds = 0;
  ClearBoard();
  StartPuzzle();
  if (!state_.loadOk) return;
  PaintLetters();
  state_.wordList->select(0);
}

void BoardWindow::Save() {
  if (!state_.puzzleActive || !state_.unsavedProgress) return;
  if (!WriteProgress(state_, state_.currentFileName + ".SPZ")) {
    ShowNote("Unable to save puzzle!", "ERROR", platform::kBeepQuestion);
    return;
  }
  if (!AppendToBook(state_, state_.bookBaseName + ".SBK", state_.currentTitle,
                    state_.currentFileName)) {
    ShowNote("Unable to save puzzle!", "ERROR", platform::kBeepQuestion);
    return;
  }
  ShowNote("Puzzle has been saved!", "NOTE", platform::kBeepDefault);
  state_.unsavedProgress = false;
}

void BoardWindow::Restore() {
  if (!ConfirmPuzzleLoss()) return;
  state_.bookKind = BookKind::SavedBook;
  if (!OpenBook()) return;
  HeldPuzzleNames held(state_);
  const int result = RunSelectDialog(kSelectRestoreTemplate);
  if (result == platform::kIdCancel || result == ids::kDelete) return;
  // An empty saved book, or a deletion during the showing: nothing is restored.
  if (!state_.selectionValid) return;
  held.keep();
  ClearBoard();
  StartPuzzle();
  if (!state_.loadOk) return;
  PaintLetters();
  state_.wordList->select(0);
  if (!ReadProgress(state_, state_.currentFileName + ".SPZ")) {
    // The puzzle stays on the board to be played from its start, so its clock starts from
    // zero too rather than from the count of the puzzle played before.
    state_.elapsedSeconds = 0;
    ShowNote("Puzzle file not found!", "ERROR", platform::kBeepQuestion);
    return;
  }
  // A record that names a row the puzzle no longer has, or other cells than that row's, means
  // the progress file does not belong to this puzzle as it stands: nothing of it is replayed.
  if (!ReplayFoundWords(state_)) {
    ShowNote("Puzzle file has been corrupted!", "ERROR", platform::kBeepQuestion);
    return;
  }
  RedrawRings();
}

void BoardWindow::Fun() {
  app().messageBeep(platform::kBeepDefault);
  InfoDialog moreFun(app(), "MORE_FUN", this);
  app().runModal(moreFun);
}

}  // namespace lexigrid
