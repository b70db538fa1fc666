// WindowControls.h: a window's controls by id: the template's, the owner-drawn buttons and the
// cell grids, their texts, tab order, default button and Ctrl-letter accelerators (platform only).
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Geometry.h"
#include "platform/ListBox.h"

namespace platform {

class Application;
class ClientArea;
class MessageRouter;
class OwnerDrawButton;

class WindowControls {
 public:
  struct Item {
    int id;
    QPointer<QWidget> widget;
    ControlKind kind;
    bool ownerDraw;
    bool isDefault;
    std::string text;        // the game's own bytes: the template's text, or the last one set
    bool textShown = false;  // text has been set through setText and is on the control
    // A hidden list box's template until its widget is made: on the first call that reaches
    // it, since a hidden list only holds what the program keeps in it.
    std::optional<ControlTemplate> unmade = std::nullopt;
  };
  struct ButtonPlan {
    int id;
    std::string title;
    int x, y, width, height;
    bool isDefault;
  };

  // client is the window's widget, null while the window has none; commands and draw requests
  // go out through messages.
  WindowControls(Application& app, MessageRouter& messages, const QPointer<ClientArea>& client);

  // The template's controls, then the buttons planned before, in tab order, on the new client.
  // A hidden list box is made when first reached through find().
  void build(const DialogTemplate& tmpl);
  // All controls go with the window's widget; planned buttons stay planned.
  void clear() { items_.clear(); }

  // An owner-drawn button: planned until the window is built, else made at once, last in tab
  // order, and drawn if the window shows.
  void addButton(ButtonPlan plan);
  // A control made by the window for id, last in tab order.
  void addLast(int id, QWidget* widget, ControlKind kind);

  // The first with that id in template order, its widget made now if it was not yet; else
  // nullptr.
  const Item* find(int id) const;
  bool has(int id) const;  // without making a widget
  void setText(int id, std::string_view text);
  void setName(int id, std::string_view name);
  std::string text(int id) const;
  bool visible(int id) const;
  Rect rect(int id) const;
  ListBox listBox(int id) const;
  // A pixel of an owner-drawn button's face; 0 outside it or when id names none.
  Colour facePixel(int id, int x, int y) const;

  // Ctrl and letter (a to z) sends commandId as a click would, while the window is active.
  void setAccelerator(char letter, int commandId);
  // Enter: clicks the focused push button, else the shown default button; false when neither.
  bool clickFocusedOrDefault();
  // The focus goes to the first tab stop that can take it.
  void focusFirst();
  // Owner-drawn faces are drawn before the window's picture reaches the screen.
  void refreshFaces();
  // Every owner-drawn face (or those that meet covered, in client pixels) is drawn afresh.
  void markFacesStale();
  void markFacesStale(const QRect& covered);

 private:
  Item* find(int id);
  void make(Item& item) const;
  OwnerDrawButton* buildButton(const ButtonPlan& plan);
  void drawButton(OwnerDrawButton& button, int id, int action);
  void placeLastInTabOrder(QWidget* widget);

  Application& app_;
  MessageRouter& messages_;
  const QPointer<ClientArea>& client_;
  // Template order, then what was added; a look-up may make an unmade widget.
  mutable std::vector<Item> items_;
  std::vector<ButtonPlan> pendingButtons_;  // asked for before the window was built
};

}  // namespace platform
