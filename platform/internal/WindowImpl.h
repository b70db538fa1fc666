// WindowImpl.h: what a window holds behind its interface: its widget, controls, handlers,
// back buffer, pending paint region, timers and modal state (platform only).
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Window.h"

class QEventLoop;

namespace platform {

class ClientArea;
class OwnerDrawButton;

struct Window::Impl {
  Impl(Window& self, Application& app, std::string_view templateName, Window* parent);

  Window& self;
  Application& app;
  std::string templateName;
  Window* parent;
  std::string captionText;  // the game's own bytes, shown decoded
  bool captionSet = false;  // by setCaption(); else the template's caption
  std::string iconName;

  QPointer<ClientArea> client;   // the top-level widget; null until created and after destroy
  QPointer<ClientArea> retired;  // destroyed, waiting for Qt to delete it

  struct Item {
    int id;
    QPointer<QWidget> widget;
    ControlKind kind;
    bool ownerDraw;
    bool isDefault;
    std::string text;        // the game's own bytes: the template's text, or the last one set
    bool textShown = false;  // text has been set through setItemText and is on the control
  };
  std::vector<Item> items;  // template order, then the owner-drawn buttons

  struct ButtonPlan {
    int id;
    std::string title;
    int x, y, width, height;
    bool isDefault;
  };
  std::vector<ButtonPlan> pendingButtons;  // asked for before create()

  QImage backBuffer;  // the client area's picture in device pixels; the QImage object never moves
  QRegion pending;    // invalid, waiting for a paint
  bool paintPosted = false;
  QRect presentedArea;  // drawn since the last update handed to Qt
  bool presentPosted = false;
  bool painting = false;  // the Msg::Paint handler runs
  bool shownOnce = false;

  std::map<Msg, std::function<void(const Message&)>> messageHandlers;
  std::map<int, std::function<void(int)>> commandHandlers;
  std::map<int, std::unique_ptr<QTimer>> timers;

  // Modal run state, set by Application::runModal.
  bool modal = false;
  bool ended = false;
  int result = kIdCancel;
  QEventLoop* loop = nullptr;

  const Item* findItem(int id) const;
  Item* findItem(int id);
  // Runs the handlers for message, guarded; commands 1 and 2 without a handler get the
  // platform's default: a close request, or the end of a modal run.
  void deliver(const Message& message);
  // Delivers the command message of control id (a button click, a key that stands for one)
  // with its notification code.
  void sendCommand(int id, int code = 0);
  void defaultCommand(int id);
  void postPaint();
  void present(const QRect& area);  // shows area with the rest of this drawing step
  void flushPresented();
  void processPaint();        // erases the pending region and dispatches Msg::Paint
  void invalidateAll();       // the whole client area and every owner-drawn face
  QRect logicalRect() const;  // the client area in client pixels
  // A window moved to a screen of another device pixel ratio gets a picture at that ratio
  // and is painted afresh.
  void matchDeviceRatio();
  void buildButton(const ButtonPlan& plan);
  void drawButton(OwnerDrawButton& button, int id, int action);
  void escape();
  void enter();
};

}  // namespace platform
