// KeyboardSelection.h: the board played from the keyboard: its cursor, anchor and key marks.
#pragma once

#include <functional>
#include <optional>

#include "model/BoardReadingWatch.h"
#include "model/GameState.h"
#include "ui/BoardCanvas.h"
#include "ui/BoardCursor.h"
#include "ui/KeyboardWindow.h"
#include "ui/MouseSelection.h"
#include "ui/PointerCapture.h"

namespace lexigrid {

// The cursor, the anchor and the outline are this piece's own; the game sees only the
// press, the moves and the release a selection stands for, made on the mouse selection.
class KeyboardSelection {
 public:
  // Every argument outlives the selection.
  KeyboardSelection(GameState& state, BoardCanvas& canvas, KeyboardWindow& window,
                    PointerCapture& capture, MouseSelection& selection);

  // A key (platform key code, modifier state) pressed while the board's grid has the focus.
  void BoardKeyDown(int key, int keyState);
  // The grid took or lost the focus.
  void BoardFocusChanged();
  // A puzzle starts: the cursor goes to the top-left cell.
  void ResetBoardCursor();
  // A keyboard selection is anchored and its drag still runs.
  bool KeyAnchored();
  // Gives up an anchored selection and its drag; nothing when none is anchored.
  void DropKeySelection();
  // Runs draw with the cursor outline off the board, then shows it again if it belongs there.
  void WithoutKeyMarks(const std::function<void()>& draw);
  // Gives the grid the board's name, every cell's reading, the cursor and the anchor.
  void TellScreenReader();

 private:
  void AnchorKeySelection();
  void EndKeySelection();
  void SyncKeyMarks();  // the outline shows while the board has the focus and a puzzle is active
  void DrawCursorOutline();  // inverts the outline: drawing it twice removes it

  GameState& state_;
  BoardCanvas& canvas_;
  KeyboardWindow& window_;
  PointerCapture& capture_;
  MouseSelection& selection_;
  BoardCursor cursor_;
  std::optional<BoardCursor> keyAnchor_;  // the anchor cell of a keyboard selection
  bool cursorShown_ = false;              // the outline is on the board now
  int keyMarksHeld_ = 0;                  // WithoutKeyMarks calls running
  BoardReadingWatch readingWatch_;        // whether the grid's cells need reading again
};

}  // namespace lexigrid
