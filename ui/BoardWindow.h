// BoardWindow.h: the main window: the board, the word list, the clock and the button bar.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "model/GameState.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"
#include "ui/BoardCursor.h"

namespace lexigrid {

class BitmapButton;

// The one main window. It owns the list boxes that hold the game's word stores, the six
// bar buttons, and the drawing contexts held across a drag; every game action arrives here
// as a message and is routed to the operation that owns it. The game data stay in the
// GameState it is given.
class BoardWindow : public platform::Window {
 public:
  // Sets the window's start values in state, chooses the board layout and shows the about box.
  BoardWindow(platform::Application& app, GameState& state);
  ~BoardWindow() override;

  void setupWindow() override;
  // Ends a drag in progress; with unsaved progress on the board the player is asked first.
  bool canClose() override;

  // The modal NOTE dialog with this window as parent: 1 Ok, 2 Cancel, Escape or failure.
  std::int16_t ShowNote(std::string_view message, std::string_view caption, unsigned beepType);

 private:
  // Closing, the word list, the clock and the bar buttons' faces (BoardWindow.cpp).
  void Exit();
  void WordListNotification(int notifyCode);
  void ClockTickResponse();
  void DrawItemResponse(const platform::DrawItemRequest& request);
  // Kills the clock timer (the completion sequence and StartPuzzle use it).
  void StopClock();
  void StartClock();

  // Board painting and rings (BoardPainting.cpp).
  void PaintResponse();
  void PaintLetters();
  void ClearBoard();
  void DrawRing(std::int16_t direction);
  void DrawStartCap(std::int16_t direction);
  void DrawEndCap(std::int16_t direction);
  void DrawRingSides(std::int16_t direction);
  void RedrawRings();
  void NextRingColour();

  // Mouse selection (MouseSelection.cpp).
  void Press(std::int16_t x, std::int16_t y);
  void Move(std::int16_t x, std::int16_t y);
  void Release(std::int16_t x, std::int16_t y);
  // The right button changes the ring colour and nothing else: a drag in progress goes on.
  void RightButtonDown();
  // Ends a drag in progress without matching anything: the line is removed and the context
  // and the mouse capture are given back. Whatever may open a dialog or redraw the board
  // while the button is held (the close query, the bar buttons) calls it first, since the
  // release that would end the drag never comes to a window under a dialog.
  void EndDrag();

  // Book and puzzle loading (PuzzleLoading.cpp).
  bool OpenBook();
  void StartPuzzle();

  // Puzzle commands (PuzzleCommands.cpp).
  void Open();
  void Save();
  void Restore();
  void Fun();
  bool ConfirmPuzzleLoss();                            // false: the player chose Cancel
  int RunSelectDialog(std::string_view templateName);  // the dialog's end id

  GameState& state_;
  std::array<std::unique_ptr<BitmapButton>, 6> barButtons;  // ids 301..306
  std::optional<platform::DeviceContext> lineDC;  // held from an accepted press to the release
  // Keyboard play (KeyboardSelection.cpp). The cursor, the anchor and the outline are the
  // window's own; the game sees only the press and the release a selection stands for.
  void SetUpKeyboard();  // the grid control, names and accelerators
  void BoardKeyDown(int key, int keyState);
  void BoardFocusChanged();
  void ResetBoardCursor();  // a puzzle starts: the top-left cell
  bool KeyAnchored();       // a keyboard selection is anchored and its drag still runs
  void AnchorKeySelection();
  void EndKeySelection();
  void DropKeySelection();
  // Runs draw with the cursor outline off the board, then shows it again if it belongs there.
  void WithoutKeyMarks(const std::function<void()>& draw);
  void SyncKeyMarks();  // the outline shows while the board has the focus and a puzzle is active
  void DrawCursorOutline();  // inverts the outline: drawing it twice removes it
  void TellScreenReader();
  BoardCursor cursor;
  std::optional<BoardCursor> keyAnchor;  // the anchor cell of a keyboard selection
  bool cursorShown = false;              // the outline is on the board now
  int keyMarksHeld = 0;                  // WithoutKeyMarks calls running
};

}  // namespace lexigrid
