// Window.h: a window or dialog built from a template, answering messages by number and control id.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/CellGrid.h"
#include "platform/Geometry.h"
#include "platform/ListBox.h"
#include "platform/Messages.h"

class QWidget;

namespace platform {

class Application;
class DeviceContext;

// The one window colour: what a paint erases the client area to, and the background of
// static texts. White, the desktop's classic window colour.
inline constexpr Colour kWindowColour = Rgb(255, 255, 255);

// The main window is a modeless dialog run by Application::run; dialogs are run by
// Application::runModal. Both are this type, each overriding a few hooks.
//
// Close requests: the close box, Alt+F4, Escape (sent as command 2) and the commands 1 and 2
// without a handler of their own. In a modal run the request ends the run with that id (2 for
// the close box and Escape; Ok only when canClose() agrees); otherwise canClose() is asked and,
// when it answers true, the window is destroyed. Destroying the main window ends
// Application::run.
//
// Keys the window takes before its controls: Escape (command 2, as above) and Enter, which
// clicks the focused push button, else the default button, else, in a modal run only, sends
// command 1; a cell grid with the focus takes both itself (CellGrid.h). Every handler, set-up
// and close query runs inside the platform's one catch of lexigrid::FatalError (the file
// error derives from it), which ends in Application::fatalStop.
//
// Texts (captions, control texts, titles) are the game's own bytes, shown as UTF-8 when valid
// and else as Latin-1, and read back unchanged. A window must not outlive its Application.
class Window {
 public:
  // templateName names a template registered with the application; parent owns the window
  // (nullptr: no owner, as the about box at start-up).
  Window(Application& app, std::string_view templateName, Window* parent = nullptr);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Builds the window and its controls from the template, hidden, then calls setupWindow().
  // False when the template is missing. Application::run and runModal call it.
  bool create();
  bool isCreated() const;
  void show();
  // Destroys the window (no close query): its controls and ListBox handles go, its timers stop.
  // In a modal run that has not ended, the run ends with 2. Safe to call twice.
  void destroy();

  // Hooks.
  virtual void setupWindow() {}             // controls exist; not yet shown
  virtual bool canClose() { return true; }  // the close query

  // Handlers chosen by message and by control id; installing one again replaces it. A command
  // goes to its id's handler, else to the Msg::Command handler, else (1 and 2) to the close
  // request described above. (Tests send messages as the platform would through WindowProbe.h.)
  void onMessage(Msg msg, std::function<void(const Message&)> handler);
  void onCommand(int controlId, std::function<void(int notifyCode)> handler);
  // Sends command controlId with notifyCode as a control of this window would (Escape on a
  // control that takes every key is the window's Cancel, as everywhere else in it).
  void sendCommand(int controlId, int notifyCode = 0);

  // A close request, as the close box makes it.
  void requestClose();
  // Ends a modal run with result.
  void endDialog(int result);

  void setCaption(std::string_view caption);
  std::string caption() const;
  // The window's icon, from the icon resource ":/icons/<name>.bmp" (name without regard to
  // case); an unknown name leaves the platform's icon.
  void setIcon(std::string_view iconName);
  // The window in screen pixels. The frame round it belongs to the desktop, which makes it
  // known only once the window shows, so it is left out: this is the client area's place,
  // the same before and after the window first shows (an empty rectangle before create()).
  Rect windowRect() const;
  // Moves the top-left corner of windowRect() to (x, y) in screen pixels, keeping size and
  // z-order; no clamping to the screen.
  void moveTo(int x, int y);
  // Moves the window so that the top-left corner of its frame (of the client area while the
  // desktop has given it none) is at (x, y) in screen pixels, keeping size and z-order.
  void moveFrameTo(int x, int y);
  int clientWidth() const;
  int clientHeight() const;

  // Controls by id (the first one with that id in template order).
  bool hasItem(int id) const;
  void setItemText(int id, std::string_view text);
  std::string itemText(int id) const;
  // The control's own visibility: true when it is shown whenever its window is.
  bool itemVisible(int id) const;
  Rect itemRect(int id) const;  // in client pixels
  ListBox listBox(int id);      // the id must name a list box
  // An owner-drawn push button at client pixels: every change of its look comes to this
  // window as Msg::DrawItem; its title is its accessible name and is never drawn.
  // Called before create(), the button is made by create() after the template's controls and
  // before setupWindow(). It follows the template's controls in tab order.
  void createOwnerDrawButton(int id, std::string_view title, int x, int y, int width, int height,
                             bool isDefault);
  // A cell grid control (CellGrid.h) of rows x columns cells over rect in client pixels. The
  // window must be created; the grid follows everything already in it in tab order.
  void createCellGrid(int id, const Rect& rect, int rows, int columns);
  CellGrid cellGrid(int id);  // a handle onto nothing when id names no cell grid
  // The name a screen reader gives the control; what the control shows stays as it is.
  void setItemName(int id, std::string_view name);
  // A static text that a screen reader reads as label and its text ("Time 01:23") whenever
  // it is asked, however often the text changes; a change is never announced by itself.
  void setItemLabel(int id, std::string_view label);
  // What a screen reader says of the window beside its caption (a window that shares its
  // caption with another tells them apart by this); the caption stays as it is. The window
  // must be created.
  void setDescription(std::string_view description);
  // Ctrl and letter (a to z), pressed while this window is active, send command commandId
  // with kButtonClicked, as a click on a button would. The window must be created.
  void setAccelerator(char letter, int commandId);

  // The client area is a retained picture shown on screen: drawing through getDC() shows at
  // once. A paint erases the pending invalid region to the window colour, then runs the
  // Msg::Paint handler; invalidate() adds to the region and posts a paint, updateWindow()
  // processes a pending one now. A hidden window is not painted: its region waits for show().
  // The first show invalidates the whole area, and so does coming back from minimised; when
  // a modal dialog ends, the part of every other window it covered is invalidated, as a
  // desktop that keeps no pictures of covered windows would. Without a window the context
  // has no pixels; it stays valid until the Window object goes.
  DeviceContext getDC();
  void invalidate();
  void invalidate(const Rect& clientRect);
  void updateWindow();

  // One timer per id: setting it again restarts it; killing one that does not run does nothing.
  void setTimer(int id, int intervalMs);
  void killTimer(int id);
  bool timerRunning(int id) const;

  // While captured, every press, move and release comes to this window, wherever the pointer.
  // Only a shown window can capture.
  void setCapture();
  void releaseCapture();

  Application& app() const;
  Window* parent() const;
  QWidget* widget() const;  // for the platform and for tests driving real input

  struct Impl;

 private:
  friend class Application;  // the application and its windows keep each other's books
  Impl& impl();

  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
