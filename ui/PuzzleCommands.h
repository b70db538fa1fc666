// PuzzleCommands.h: the bar's Open, Save, Restore, Color, Fun and Exit commands.
#pragma once

#include "model/GameState.h"
#include "ui/BoardPainter.h"
#include "ui/ClosingWindow.h"
#include "ui/PuzzleLoader.h"
#include "ui/WindowDialogs.h"

namespace lexigrid {

// The names of the puzzle in play (currentTitle, currentFileName) are what Save writes its
// progress under. The selection dialog moves them with the player's pick, so a showing that
// ends without a puzzle being started (Cancel, a deletion, an empty book) gives them back:
// Save then always writes the puzzle on the board under its own names.
class PuzzleCommands {
 public:
  // Every argument outlives the commands.
  PuzzleCommands(GameState& state, BoardPainter& painter, PuzzleLoader& loader,
                 WindowDialogs& dialogs, ClosingWindow& window);

  // A puzzle of the puzzle book, picked in the selection dialog, replaces the one in play.
  void Open();
  // The puzzle the game was started on (currentTitle and currentFileName set), started as
  // Open starts its pick.
  void PlayGiven();
  // Writes the progress file and lists the puzzle in the saved book, with progress to save.
  void Save();
  // A puzzle of the saved book, picked in the restore dialog, with its finds replayed.
  void Restore();
  void Color();
  void Fun();
  void Exit();

  // With unsaved progress on an active puzzle, asks whether it may be lost: false when the
  // answer is Cancel. Open, Restore and the close query ask through here.
  bool ConfirmPuzzleLoss();

 private:
  // Clears the board and starts the chosen puzzle; on success paints it and selects the first
  // word. False when it did not load.
  bool StartChosenPuzzle();

  GameState& state_;
  BoardPainter& painter_;
  PuzzleLoader& loader_;
  WindowDialogs& dialogs_;
  ClosingWindow& window_;
};

}  // namespace lexigrid
