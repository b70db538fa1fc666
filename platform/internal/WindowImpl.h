// WindowImpl.h: what a window holds behind its interface: its widget, its template and caption,
// its modal state, and one part for each concern of a window (platform only).
#pragma once

#include <QPointer>

#include <string>

#include "platform/Window.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/MessageRouter.h"
#include "platform/internal/WindowControls.h"
#include "platform/internal/WindowIcon.h"
#include "platform/internal/WindowPicture.h"
#include "platform/internal/WindowTimers.h"

class QEventLoop;

namespace platform {

// The parts keep their own state: messages (the handlers and the one way a message reaches
// them), controls (by id, tab order, owner-drawn faces, accelerators), picture (the back buffer
// and its paints), timers (and the pointer's capture). Each sees the window's widget through
// client, which is null before create() and after destroy().
struct Window::Impl {
  Impl(Window& self, Application& app, std::string_view templateName, Window* parent);

  static Impl& Of(Window& window) { return *window.impl_; }
  static const Impl& Of(const Window& window) { return *window.impl_; }

  Window& self;
  Application& app;
  std::string templateName;
  Window* parent;
  std::string captionText;  // the game's own bytes, shown decoded
  bool captionSet = false;  // by setCaption(); else the template's caption
  std::string iconName;
  WindowIcon icon;  // the icon of iconName on the client, once set
  bool shownOnce = false;

  QPointer<ClientArea> client;   // the top-level widget; null until created and after destroy
  QPointer<ClientArea> retired;  // destroyed, waiting for Qt to delete it

  // Modal run state, set by Application::runModal.
  bool modal = false;
  bool ended = false;
  int result = kIdCancel;
  QEventLoop* loop = nullptr;

  MessageRouter messages;
  WindowControls controls;
  WindowPicture picture;
  WindowTimers timers;

  // Ok and Cancel without handlers of their own: a modal run ends with the id (Ok only when
  // the close query agrees); any other window takes it as a close request.
  void defaultCommand(int id);
  // Enter presses the focused button, else the default button; in a modal dialog without
  // either it is Ok. The main window takes no command from a bare Enter.
  void enter();
  void escape() { messages.sendCommand(kIdCancel); }
};

}  // namespace platform
