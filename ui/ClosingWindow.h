// ClosingWindow.h: the main window's close, as the Exit command asks for it.
#pragma once

namespace lexigrid {

class ClosingWindow {
 public:
  virtual ~ClosingWindow() = default;

  // The close query: ends a drag and, with unsaved progress, asks the player. True to close.
  virtual bool AgreesToClose() = 0;
  // Destroys the window without asking again; the game ends with it.
  virtual void CloseWindow() = 0;
};

}  // namespace lexigrid
