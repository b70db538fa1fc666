// TemplateControls.cpp: the controls of a dialog template as Qt widgets.
#include "platform/internal/TemplateControls.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include "platform/Application.h"
#include "platform/internal/BorderedLabel.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/IconResource.h"
#include "platform/internal/ListControl.h"
#include "platform/Messages.h"
#include "platform/internal/PixelColour.h"
#include "platform/internal/PlatformText.h"
#include "platform/internal/StaticFrame.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

namespace {

// Turns one control entry of a dialog template into a Qt widget that is a child of the window's
// client area. CreateTemplateControl() picks a maker by kind, then applies what the kinds share:
// focus, accessible name, place and visibility. List selections and button clicks travel back as
// commands, from the Qt signal through SendCommand() to the owning window's messages. A client
// without an owner drops them.
void SendCommand(ClientArea& client, int id, int code) {
  if (Window::Impl* owner = client.owner()) owner->messages.sendCommand(id, code);
}

QWidget* MakeListBox(const ControlTemplate& c, ClientArea& client) {
  auto* list = new ListControl(&client);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSortingEnabled(false);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (c.style & style::kVScroll) list->paintBarInBands();
  if (!(c.style & style::kVScroll)) {
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else if (c.style & style::kDisableNoScroll) {
    // Always there, and disabled while there is nothing to scroll.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar* bar = list->verticalScrollBar();
    bar->setEnabled(false);
    // rangeChanged fires only when the range changes, so the bar is disabled by hand first. A
    // range of 0 to 0 keeps it disabled; 0 to 5 enables it.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar,
                     [bar](int minimum, int maximum) { bar->setEnabled(maximum > minimum); });
  } else {
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  if (c.style & style::kBorder) {
    list->showBorder();
  } else {
    list->setFrameStyle(QFrame::NoFrame);
  }
  // Only the player's clicks and keys reach this: every change made through a ListBox
  // handle blocks the list's signals.
  if (c.style & style::kNotify) {
    // The id is copied because the lambda outlives this call and c is only a reference. With the
    // client as the connection's context, Qt drops the connection when the client is destroyed.
    const int id = c.id;
    QObject::connect(list, &QListWidget::itemSelectionChanged, &client,
                     [&client, id] { SendCommand(client, id, kListSelChange); });
  }
  return list;
}

QWidget* MakeText(const ControlTemplate& c, ClientArea& client) {
  auto* label = (c.style & style::kBorder) ? new BorderedLabel(&client) : new QLabel(&client);
  // Plain text keeps Qt from guessing at rich text, so a text with angle brackets shows them as
  // written.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setIndent(0);
  label->setMargin(0);
  const Qt::Alignment across = (c.style & style::kTextCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
  label->setAlignment(across | Qt::AlignTop);
  label->setText(DecodeText(c.text));
  // Static texts paint their own background in the window colour.
  label->setAutoFillBackground(true);
  return label;
}

QWidget* MakeFrame(const ControlTemplate& c, ClientArea& client) {
  // Without the white style bit the frame is black.
  const Colour colour = (c.style & style::kFrameWhite) ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
  return new StaticFrame(&client, colour, (c.style & style::kBorder) != 0);
}

QWidget* MakeIcon(const ControlTemplate& c, ClientArea& client) {
  auto* label = new QLabel(&client);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Drawn for the screen the window opens on.
  const QPixmap icon = LoadIcon(c.text, client.devicePixelRatioF());
  // With no icon the label keeps a null pixmap, and CreateTemplateControl() then falls back on the
  // template's size.
  if (!icon.isNull()) label->setPixmap(icon);
  return label;
}

QWidget* MakePushButton(const ControlTemplate& c, ClientArea& client) {
  auto* button = new QPushButton(DecodeText(c.text), &client);
  // Enter is answered by the window itself, through Impl::enter(), so Qt's own auto-default choice
  // stays off.
  button->setAutoDefault(false);
  const int id = c.id;
  QObject::connect(button, &QPushButton::clicked, &client,
                   [&client, id] { SendCommand(client, id, kButtonClicked); });
  return button;
}

}  // namespace

// Returns null for a kind that has no widget here. Otherwise the widget belongs to the client by
// Qt parentage, and the caller must not count on owning it.
QWidget* CreateTemplateControl(const ControlTemplate& c, ClientArea& client,
                               const Application& app) {
  QWidget* widget = nullptr;
  switch (c.kind) {
    case ControlKind::ListBox:
      widget = MakeListBox(c, client);
      break;
    case ControlKind::Text:
      widget = MakeText(c, client);
      break;
    case ControlKind::Frame:
      widget = MakeFrame(c, client);
      break;
    case ControlKind::Icon:
      widget = MakeIcon(c, client);
      break;
    case ControlKind::PushButton:
      widget = MakePushButton(c, client);
      break;
    // Cell grids are made by Window::createCellGrid(), so a template entry of this kind yields
    // null.
    case ControlKind::CellGrid:
      break;
  }
  if (!widget) return nullptr;

  const bool isStatic =
      c.kind == ControlKind::Text || c.kind == ControlKind::Frame || c.kind == ControlKind::Icon;
  if (isStatic) {
    // Static controls take no input: clicks on them belong to the window under them.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
  } else {
    // Without the tab stop style the Tab key passes the control by, but a click still gives it the
    // focus.
    widget->setFocusPolicy((c.style & style::kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    client.watchKeys(widget);
  }
  widget->setAccessibleName(DecodeText(c.text));

  int width = app.toPixelsX(c.cx);
  int height = app.toPixelsY(c.cy);
  if (c.kind == ControlKind::Icon) {
    // An icon control takes the size of its icon.
    const QPixmap icon = static_cast<QLabel*>(widget)->pixmap();
    if (!icon.isNull()) {
      // The size is in Qt's logical pixels, not the bitmap's own: a 64-pixel icon at ratio 2 makes
      // the control 32 wide. Using the raw width would double it.
      width = qRound(icon.deviceIndependentSize().width());
      height = qRound(icon.deviceIndependentSize().height());
    }
  }
  widget->setGeometry(app.toPixelsX(c.x), app.toPixelsY(c.y), width, height);
  // Qt shows a child along with its parent unless the child was hidden explicitly, so this call
  // keeps the control hidden when the window is shown later.
  if (!(c.style & style::kVisible)) widget->setVisible(false);
  return widget;
}

}  // namespace platform
