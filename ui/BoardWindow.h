// BoardWindow.h: the main window: the board, the word list, the clock and the button bar.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "model/GameState.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"
#include "ui/BoardAnnouncer.h"
#include "ui/BoardCanvas.h"
#include "ui/BoardPainter.h"
#include "ui/ClockControl.h"
#include "ui/ClosingWindow.h"
#include "ui/KeyboardSelection.h"
#include "ui/KeyboardWindow.h"
#include "ui/MouseSelection.h"
#include "ui/PointerCapture.h"
#include "ui/PuzzleCommands.h"
#include "ui/PuzzleLoader.h"
#include "ui/WindowDialogs.h"
#include "ui/WordFinder.h"

namespace lexigrid {

class BitmapButton;

// The one main window. It builds itself (the list boxes that hold the game's word stores,
// the six bar buttons, the board's grid control), owns the pieces of play and routes each
// message to the one that owns it; the window's own parts (closing, the word list, the
// clock, the buttons' faces) it answers itself. The pieces reach it only through the small
// interfaces it implements. The game data stay in the GameState it is given.
class BoardWindow : public platform::Window,
                    private BoardCanvas,
                    private PointerCapture,
                    private ClockControl,
                    private WindowDialogs,
                    private KeyboardWindow,
                    private ClosingWindow {
 public:
  // Sets the window's start values in state, chooses the board layout and shows the about box.
  BoardWindow(platform::Application& app, GameState& state);
  ~BoardWindow() override;

  void setupWindow() override;
  // Ends a drag in progress; with unsaved progress on the board the player is asked first.
  bool canClose() override;

  // What the window does first, once it is shown and the loop runs: the file the game was
  // started on. PlayGivenPuzzle starts currentFileName under currentTitle; OpenBook runs
  // Open on bookBaseName's book.
  enum class FirstCommand { PlayGivenPuzzle, OpenBook };
  void BeginWith(FirstCommand command);

  // The modal NOTE dialog with this window as parent: 1 Ok, 2 Cancel, Escape or failure.
  std::int16_t ShowNote(std::string_view message, std::string_view caption,
                        unsigned beepType) override;

 private:
  // Every handler runs through here: the keyboard's marks come off the board, the handler
  // runs, the marks go back where they belong and the screen reader is told the board.
  void Handle(const std::function<void()>& handler);
  void WordListNotification(int notifyCode);
  void ClockTickResponse();
  void DrawItemResponse(const platform::DrawItemRequest& request);

  // BoardCanvas
  platform::DeviceContext boardDC() override;
  void showPuzzleTitle(std::string_view title) override;
  void updateBoard() override;
  // PointerCapture
  void capturePointer() override;
  void releasePointer() override;
  // ClockControl
  void startClock() override;
  void stopClock() override;
  void showClockText(std::string_view text) override;
  // WindowDialogs
  int RunSelectDialog(std::string_view templateName) override;
  void ShowCompletion() override;
  void ShowMoreFun() override;
  // KeyboardWindow
  platform::CellGrid boardGrid() override;
  // ClosingWindow
  bool AgreesToClose() override;
  void CloseWindow() override;

  GameState& state_;
  std::array<std::unique_ptr<BitmapButton>, 6> barButtons;  // ids 301..306
  // The pieces of play, each given only the interfaces it needs.
  BoardAnnouncer announcer_;
  BoardPainter painter_;
  WordFinder finder_;
  MouseSelection mouse_;
  KeyboardSelection keyboard_;
  PuzzleLoader loader_;
  PuzzleCommands commands_;
  FirstCommand firstCommand_ = FirstCommand::PlayGivenPuzzle;
};

}  // namespace lexigrid
