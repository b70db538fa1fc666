// Application.h: the one application object: message loop, modal runs, templates, system services.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/DialogTemplate.h"
#include "platform/Geometry.h"

namespace platform {

class Window;

class Application {
 public:
  // Starts the window system (Qt); argc and argv go to it and nothing else reads them. A
  // QApplication that exists already is used as it is. One application at a time.
  Application(int& argc, char** argv, std::string_view name);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::string& name() const;

  // The desktop entry that describes the program (its file name without ".desktop"), so
  // that desktops match the program's windows to its menu entry and icon.
  void setDesktopFileName(std::string_view entry);

  // Templates the windows and dialogs are built from; looked up without regard to case. A
  // template registered again under the same name replaces the earlier one. The texts and
  // controls a template refers to must outlive the application (static data).
  void registerTemplates(std::span<const DialogTemplate> templates);
  const DialogTemplate* findTemplate(std::string_view name) const;

  // Creates the main window (Window::create), shows it and runs the message loop until it
  // is destroyed. Returns 0, or 1 when the window cannot be created.
  int run(Window& mainWindow);

  // Creates the dialog, shows it modally and runs a nested loop until it ends. Returns the
  // id it ended with: the closing button's id, 2 for Escape, 2 when it cannot be created.
  // Timer messages of other windows keep arriving while it runs. Runs nest.
  int runModal(Window& dialog);

  // The screen in pixels (logical pixels: at a device pixel ratio of 2 a 1024 x 768 screen
  // is 512 x 384 here, as every window size and place is).
  int screenWidth() const;
  int screenHeight() const;
  // The part of the screen that windows may take, without the desktop's panels; the whole
  // pinned screen while overrideScreenSize is in force.
  Rect availableArea() const;
  // Tests and odd set-ups pin the screen size the game sees; 0, 0 returns to the real screen.
  void overrideScreenSize(int width, int height);

  // Dialog units become pixels through the base units of the system font: x pixels =
  // dlu * baseX / 4, y pixels = dlu * baseY / 8. Chosen once, before any window is created.
  void setDialogBaseUnits(int baseX, int baseY);
  int dialogBaseX() const;
  int dialogBaseY() const;
  // One coordinate or size in dialog units as pixels, by the formulas above (truncating).
  int toPixelsX(int dluX) const;
  int toPixelsY(int dluY) const;

  // The end-of-session query: the main window's close query (true when there is no main
  // window). The desktop session asks it when it wants to log out; answering false refuses.
  bool queryEndSession();

  // Message beep of type 0 (default) or 32 (question); every beep goes through here.
  void messageBeep(unsigned type);

  // The fatal stop: a system-modal box with a stop icon, the caption "Error" and text, then
  // the process ends with exitCode. Raised FatalErrors end up here from the message dispatch.
  [[noreturn]] void fatalStop(int exitCode, std::string_view text);

  // Test seams. A modal hook runs once each dialog is shown (after its set-up), inside its
  // nested loop, so a test can read it and end it (endDialog, or real clicks and keys on its
  // widgets). A dialog the hook leaves running keeps the test waiting. The hook is called again,
  // from within itself, for a dialog that its own answer opens. The beep hook sees every beep
  // type (the beep sounds as well). The fatal hook replaces the box and the exit (it must not
  // return normally: throw or end the process; if it returns, the process exits without a box).
  void setModalHook(std::function<void(Window& dialog)> hook);
  void setBeepHook(std::function<void(unsigned type)> hook);
  void setFatalHook(std::function<void(int exitCode, std::string_view text)> hook);

  // Focus rectangles show once the player has moved the focus with the keyboard (Tab or
  // Backtab), in every window from then on; until then a mouse player never sees one.
  bool focusCues() const;
  void setFocusCues(bool shown);

  struct Impl;

 private:
  friend class Window;  // the application and its windows keep each other's books
  Impl& impl();

  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
