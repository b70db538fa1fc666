// PuzzleApp.h: the application's start-up settings and its main-window hook.
#pragma once

#include <memory>
#include <string_view>

#include "model/GameState.h"
#include "platform/Application.h"

namespace lexigrid {

class BoardWindow;

inline constexpr std::string_view kAppName = "Lexigrid";
inline constexpr std::string_view kAppTitle = "Lexigrid v1.0";
// The puzzle book is LEXIGRID.BK, the saved book LEXIGRID.SBK.
inline constexpr std::string_view kBookBaseName = "LEXIGRID";

// The system font's base units, which turn dialog units into pixels.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
  friend bool operator==(const DialogBaseUnits&, const DialogBaseUnits&) = default;
};

// The scale that fits the main window's board frame around the board layout this screen
// width gets: 8 x 16 (2 pixels a unit) with the first layout, below 1024 pixels; 10 x 20
// (2.5 pixels a unit) with the second, from 1024 on. Widths below 1 count as below 1024.
DialogBaseUnits DialogBaseUnitsFor(int screenWidth);

// The application object of the game: it keeps the start-up settings in the game state and
// makes the main window.
class PuzzleApp {
 public:
  // app and state outlive this object and the window it makes.
  PuzzleApp(platform::Application& app, GameState& state);

  // The main-window hook: sets appTitle and bookBaseName, fixes the dialog scale for the
  // screen (before any window of the game exists), then constructs the main window, which
  // shows the about box before it returns. The window is not yet created on screen:
  // Application::run does that.
  std::unique_ptr<BoardWindow> InitMainWindow();

 private:
  platform::Application& app_;
  GameState& state_;
};

}  // namespace lexigrid
