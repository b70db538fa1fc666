// WindowControls.cpp: a window's controls by id: the template's, the owner-drawn buttons and the
// cell grids, their texts, tab order, default button and Ctrl-letter accelerators.
#include "platform/internal/WindowControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QString>

#include <algorithm>
#include <utility>

#include "platform/Application.h"
#include "platform/DeviceContext.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/DeviceScale.h"
#include "platform/internal/MessageRouter.h"
#include "platform/internal/OwnerDrawButton.h"
#include "platform/internal/PixelColour.h"
#include "platform/internal/PlatformText.h"
#include "platform/internal/QtRect.h"
#include "platform/internal/TemplateControls.h"

namespace platform {

// Turns a dialog template and separately added buttons into widgets on the client area, with one
// record for each in items_. Lookups and focus walk that list from the front, so its order decides
// the tab order and which control answers when an id repeats. Buttons added before the client
// exists wait for build(), and a list box the template hides stays a plan until find() asks for
// it. Clicks and accelerators go to the message router as commands, and it also delivers the
// requests to draw button faces.
WindowControls::WindowControls(Application& app, MessageRouter& messages,
                               const QPointer<ClientArea>& client)
    : app_(app), messages_(messages), client_(client) {}

// The client must exist by now, since client_ is dereferenced without a check.
void WindowControls::build(const DialogTemplate& tmpl) {
  items_.clear();
  for (const ControlTemplate& c : tmpl.controls) {
    // A list box without kVisible gets a record but no widget; the copied template in unmade lets
    // make() create it later. The record holds its place in the list, so the tab position is kept
    // too.
    if (c.kind == ControlKind::ListBox && !(c.style & style::kVisible)) {
      Item item{c.id, nullptr, c.kind, false, false, std::string(c.text)};
      item.unmade = c;
      items_.push_back(std::move(item));
      continue;
    }
    QWidget* widget = CreateTemplateControl(c, *client_, app_);
    if (!widget) continue;
    items_.push_back(Item{c.id, widget, c.kind, false,
                          c.kind == ControlKind::PushButton && (c.style & style::kDefaultButton),
                          std::string(c.text)});
  }
  for (const ButtonPlan& plan : pendingButtons_) {
    items_.push_back(Item{plan.id, buildButton(plan), ControlKind::PushButton, true, plan.isDefault,
                          plan.title});
  }
  // Emptied so that a second build() does not create the same buttons again.
  pendingButtons_.clear();

  // Tab order is the order of the controls.
  QWidget* previous = nullptr;
  for (const Item& item : items_) {
    if (!item.widget || !(item.widget->focusPolicy() & Qt::TabFocus)) continue;
    // Linked pairwise: for A, a label without tab focus, B and C, the calls are (A, B) and (B, C).
    if (previous) QWidget::setTabOrder(previous, item.widget);
    previous = item.widget;
  }
}

void WindowControls::addButton(ButtonPlan plan) {
  if (!client_) {
    pendingButtons_.push_back(std::move(plan));
    return;
  }
  OwnerDrawButton* button = buildButton(plan);
  // Last in tab order, after everything already in the window.
  placeLastInTabOrder(button);
  items_.push_back(
      Item{plan.id, button, ControlKind::PushButton, true, plan.isDefault, plan.title});
  button->show();
  if (client_->isVisible()) button->refresh();
}

// The tab position must be set before the record is added: the search runs from the back and would
// otherwise find the new widget itself.
void WindowControls::addLast(int id, QWidget* widget, ControlKind kind) {
  placeLastInTabOrder(widget);
  items_.push_back(Item{id, widget, kind, false, false, std::string()});
  widget->show();
}

void WindowControls::placeLastInTabOrder(QWidget* widget) {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->widget && (it->widget->focusPolicy() & Qt::TabFocus)) {
      QWidget::setTabOrder(it->widget, widget);
      return;
    }
  }
}

// Every signal of the button is dropped once its window is destroyed: the widget may outlive
// the window by a moment.
OwnerDrawButton* WindowControls::buildButton(const ButtonPlan& plan) {
  ClientArea* area = client_;
  // The lambdas hold a copy of the id because the plan does not outlive this setup: build() clears
  // the pending plans and addButton() owns its plan only for the call.
  const int id = plan.id;
  auto* button = new OwnerDrawButton(area, plan.width, plan.height,
                                     [this, area, id](OwnerDrawButton& b, int action) {
                                       if (area->owner()) drawButton(b, id, action);
                                     });
  button->setGeometry(plan.x, plan.y, plan.width, plan.height);
  button->setText(DecodeText(plan.title));
  button->setAccessibleName(DecodeText(plan.title));
  button->setFocusPolicy(Qt::StrongFocus);
  area->watchKeys(button);
  // Press and release request the same action; the handler tells them apart by kStateSelected,
  // which drawButton() takes from isDown().
  QObject::connect(button, &QAbstractButton::pressed, area, [this, area, button, id] {
    if (area->owner()) drawButton(*button, id, kDrawSelect);
  });
  QObject::connect(button, &QAbstractButton::released, area, [this, area, button, id] {
    if (area->owner()) drawButton(*button, id, kDrawSelect);
  });
  QObject::connect(button, &QAbstractButton::clicked, area, [this, area, id] {
    if (area->owner()) messages_.sendCommand(id, kButtonClicked);
  });
  return button;
}

// Asks the window's DrawItem handler to draw the face, then schedules a repaint. The guard is
// needed because the handler may destroy the button before deliver() returns. No update is
// requested while the button is painting, as that would queue another paint from within the
// current one.
void WindowControls::drawButton(OwnerDrawButton& button, int id, int action) {
  QPointer<OwnerDrawButton> guard(&button);
  DeviceContext dc(button.face(), [guard](const Rect& r) {
    if (guard && !guard->painting()) guard->update(ToQRect(r));
  });
  DrawItemRequest request;
  request.controlType = kControlTypeButton;
  request.controlId = id;
  request.action = action;
  request.state = (button.isDown() ? kStateSelected : 0) | (button.hasFocus() ? kStateFocus : 0) |
                  (app_.focusCues() ? kStateFocusCues : 0);
  // Both dc and request live on this stack frame, so the handler may use these pointers only until
  // deliver() returns.
  request.dc = &dc;
  request.item = Rect{0, 0, button.width(), button.height()};
  Message message;
  message.msg = Msg::DrawItem;
  message.id = id;
  message.drawItem = &request;
  messages_.deliver(message);
  if (guard && !guard->painting()) guard->update();
}

// Even this const lookup can create a widget, when the id belongs to a list box not made yet. A
// record whose widget is missing is passed over and the search goes on, so a non-null result has a
// widget and callers use it unchecked.
const WindowControls::Item* WindowControls::find(int id) const {
  for (Item& item : items_) {
    if (item.id != id) continue;
    if (item.unmade) make(item);
    if (item.widget) return &item;
  }
  return nullptr;
}

WindowControls::Item* WindowControls::find(int id) {
  // as_const selects the const overload; without it this function would call itself.
  return const_cast<Item*>(std::as_const(*this).find(id));
}

// Unlike find(), this counts an unmade list box as present without creating it.
bool WindowControls::has(int id) const {
  return std::any_of(items_.begin(), items_.end(), [id](const Item& item) {
    return item.id == id && (item.widget || item.unmade);
  });
}

// Made where the template would have made it: on the client, and in tab order after the
// controls before it.
void WindowControls::make(Item& item) const {
  // Copied first because reset() destroys the stored template. Resetting before the attempt means
  // a failed creation is not tried again.
  const ControlTemplate plan = *item.unmade;
  item.unmade.reset();
  if (!client_) return;
  item.widget = CreateTemplateControl(plan, *client_, app_);
  if (!item.widget || !(item.widget->focusPolicy() & Qt::TabFocus)) return;
  QWidget* before = nullptr;
  // With A, this list and B in the records, the search stops at the list with before set to A, so
  // the list goes between A and B.
  for (const Item& other : items_) {
    if (&other == &item) break;
    if (other.widget && (other.widget->focusPolicy() & Qt::TabFocus)) before = other.widget;
  }
  if (before) QWidget::setTabOrder(before, item.widget);
}

void WindowControls::setText(int id, std::string_view text) {
  Item* item = find(id);
  // The same text again changes nothing, and repaints nothing (the board sets its title on
  // every paint).
  if (!item || (item->text == text && item->textShown)) return;
  item->text = std::string(text);
  item->textShown = true;
  const QString value = DecodeText(text);
  if (auto* label = qobject_cast<QLabel*>(item->widget); label && item->kind == ControlKind::Text) {
    label->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(item->widget)) {
    // An owner-drawn button keeps its title but never shows it.
    button->setText(value);
  }
  item->widget->setAccessibleName(value);
}

void WindowControls::setName(int id, std::string_view name) {
  if (Item* item = find(id)) item->widget->setAccessibleName(DecodeText(name));
}

std::string WindowControls::text(int id) const {
  const Item* item = find(id);
  return item ? item->text : std::string();
}

bool WindowControls::visible(int id) const {
  const Item* item = find(id);
  // isVisibleTo() ignores whether the client itself is shown, so a control not hidden on its own
  // counts as visible before the window appears.
  return item && item->widget->isVisibleTo(client_);
}

Rect WindowControls::rect(int id) const {
  const Item* item = find(id);
  return item ? ToRect(item->widget->geometry()) : Rect{};
}

ListBox WindowControls::listBox(int id) const {
  const Item* item = find(id);
  if (!item || item->kind != ControlKind::ListBox) return ListBox(nullptr);
  return ListBox(qobject_cast<QListWidget*>(item->widget));
}

// Takes x and y in the button's logical units and converts them to the face's device pixels. The
// clamps keep a converted coordinate from passing the last column or row of the image.
Colour WindowControls::facePixel(int id, int x, int y) const {
  const Item* item = find(id);
  if (!item || !item->ownerDraw) return 0;
  const auto* button = static_cast<const OwnerDrawButton*>(item->widget.data());
  if (x < 0 || y < 0 || x >= button->width() || y >= button->height()) return 0;
  const QImage& face = button->face();
  const DeviceScale scale = DeviceScale::Of(face);
  return FromPixel(face.pixel(std::min(scale.edge(x), face.width() - 1),
                              std::min(scale.edge(y), face.height() - 1)));
}

void WindowControls::setAccelerator(char letter, int commandId) {
  if (!client_ || letter < 'a' || letter > 'z') return;
  // For 'c' the offset is 2, giving Qt::Key_C. Capitals were turned away above, so the sum stays
  // within Key_A to Key_Z.
  const int key = Qt::Key_A + (letter - 'a');
  auto* shortcut = new QShortcut(
      QKeySequence(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(key))), client_);
  shortcut->setContext(Qt::WindowShortcut);
  ClientArea* area = client_;
  QObject::connect(shortcut, &QShortcut::activated, area, [this, area, commandId] {
    if (area->owner()) messages_.sendCommand(commandId, kButtonClicked);
  });
}

// A focused button in this window wins over the default one; otherwise the first default button
// not hidden is clicked. False means nothing was clicked.
bool WindowControls::clickFocusedOrDefault() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* button = qobject_cast<QAbstractButton*>(focus); button && button->window() == client_) {
    button->click();
    return true;
  }
  for (const Item& item : items_) {
    if (item.isDefault && item.widget && item.widget->isVisibleTo(client_)) {
      static_cast<QAbstractButton*>(item.widget.data())->click();
      return true;
    }
  }
  return false;
}

void WindowControls::focusFirst() {
  for (const Item& item : items_) {
    if (item.widget && item.widget->isVisibleTo(client_) && item.widget->isEnabled() &&
        (item.widget->focusPolicy() & Qt::TabFocus)) {
      item.widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void WindowControls::refreshFaces() {
  for (const Item& item : items_) {
    if (item.ownerDraw && item.widget && item.widget->isVisibleTo(client_)) {
      static_cast<OwnerDrawButton*>(item.widget.data())->refresh();
    }
  }
}

// Reaches hidden buttons as well, which refreshFaces() skips.
void WindowControls::markFacesStale() {
  for (const Item& item : items_) {
    if (item.ownerDraw && item.widget)
      static_cast<OwnerDrawButton*>(item.widget.data())->markStale();
  }
}

void WindowControls::markFacesStale(const QRect& covered) {
  for (const Item& item : items_) {
    // The rectangles must share a pixel: a button at x 10 with width 20 ends at 29, so an area
    // starting at 30 leaves it alone.
    if (item.ownerDraw && item.widget && item.widget->geometry().intersects(covered))
      static_cast<OwnerDrawButton*>(item.widget.data())->markStale();
  }
}

}  // namespace platform
