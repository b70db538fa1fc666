// PuzzleCommands.cpp: the bar's Open, Save, Restore, Color, Fun and Exit commands.
#include "ui/PuzzleCommands.h"

#include <string>

#include "files/ProgressFile.h"
#include "files/PuzzleSave.h"
#include "files/ReadResult.h"
#include "model/ProgressReplay.h"
#include "platform/Messages.h"
#include "resources/ControlIds.h"
#include "ui/GameNotes.h"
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

PuzzleCommands::PuzzleCommands(GameState& state, BoardPainter& painter, PuzzleLoader& loader,
                               WindowDialogs& dialogs, ClosingWindow& window)
    : state_(state), painter_(painter), loader_(loader), dialogs_(dialogs), window_(window) {}

bool PuzzleCommands::ConfirmPuzzleLoss() {
  if (!state_.puzzleActive || !state_.unsavedProgress) return true;
  return dialogs_.ShowNote(kPuzzleWillBeLost) != platform::kIdCancel;
}

bool PuzzleCommands::StartChosenPuzzle() {
  painter_.ClearBoard();
  loader_.StartPuzzle();
  if (!state_.loadOk) return false;
  painter_.PaintLetters();
  state_.wordList->select(0);
  return true;
}

void PuzzleCommands::Open() {
  if (!ConfirmPuzzleLoss()) return;
  state_.bookKind = BookKind::PuzzleBook;
  if (!loader_.OpenBook()) return;
  HeldPuzzleNames held(state_);
  if (dialogs_.RunSelectDialog(kSelectPuzzleTemplate) == platform::kIdCancel) return;
  // An empty book offers nothing to load: the puzzle on the board stays as it was.
  if (!state_.selectionValid) return;
  held.keep();
  state_.elapsedSeconds = 0;
  StartChosenPuzzle();
}

void PuzzleCommands::PlayGiven() {
  state_.elapsedSeconds = 0;
  StartChosenPuzzle();
}

void PuzzleCommands::Save() {
  if (!state_.puzzleActive || !state_.unsavedProgress) return;
  if (!SavePuzzle(state_, state_.currentFileName + ".SPZ", state_.bookBaseName + ".SBK")) {
    dialogs_.ShowNote(kUnableToSave);
    return;
  }
  dialogs_.ShowNote(kPuzzleSaved);
  state_.unsavedProgress = false;
}

void PuzzleCommands::Restore() {
  if (!ConfirmPuzzleLoss()) return;
  state_.bookKind = BookKind::SavedBook;
  if (!loader_.OpenBook()) return;
  HeldPuzzleNames held(state_);
  const int result = dialogs_.RunSelectDialog(kSelectRestoreTemplate);
  if (result == platform::kIdCancel || result == ids::kDelete) return;
  // An empty saved book, or a deletion during the showing: nothing is restored.
  if (!state_.selectionValid) return;
  held.keep();
  if (!StartChosenPuzzle()) return;
  const std::int16_t progress = ReadProgressFile(state_, state_.currentFileName + ".SPZ");
  if (progress != kFileRead) {
    // The puzzle stays on the board to be played from its start, so its clock starts from
    // zero too rather than from the count of the puzzle played before.
    state_.elapsedSeconds = 0;
    dialogs_.ShowNote(progress == kFileNotFound ? kPuzzleFileNotFound : kPuzzleFileCorrupted);
    return;
  }
  // A record that names a row the puzzle no longer has, or other cells than that row's, means
  // the progress file does not belong to this puzzle as it stands: nothing of it is replayed.
  if (!ReplayFoundWords(state_)) {
    dialogs_.ShowNote(kPuzzleFileCorrupted);
    return;
  }
  painter_.RedrawRings();
}

void PuzzleCommands::Color() { painter_.NextRingColour(); }

void PuzzleCommands::Fun() { dialogs_.ShowMoreFun(); }

void PuzzleCommands::Exit() {
  // Asked here once; closing the window then does not ask again.
  if (!window_.AgreesToClose()) return;
  window_.CloseWindow();
}

}  // namespace lexigrid
