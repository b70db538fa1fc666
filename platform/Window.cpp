// Window.cpp: a window or dialog built from a template, answering messages by number and control
// id.
#include "platform/Window.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPalette>
#include <QString>

#include <algorithm>
#include <utility>

#include "platform/Application.h"
#include "platform/internal/Accessibility.h"
#include "platform/internal/ApplicationImpl.h"
#include "platform/internal/ClientArea.h"
#include "platform/DeviceContext.h"
#include "platform/internal/GuardedCall.h"
#include "platform/internal/PixelColour.h"
#include "platform/internal/PlatformText.h"
#include "platform/internal/QtRect.h"
#include "platform/internal/SystemFont.h"
#include "platform/internal/WindowCellGrids.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

namespace {

// Carries a template window from create() through show() to destroy(), while the Impl record
// outlives the widget. A null client in that record means no window exists at the moment, and the
// methods that need one check it first. Commands go through the messages object; those that fall
// to defaultCommand() end a modal run or, once canClose() agrees, destroy the window. Creation and
// destruction are both reported to the application, whose window list destroy() uses to find the
// windows this one owns.
Qt::WindowFlags FlagsFor(std::uint32_t windowStyle, bool modal) {
  Qt::WindowFlags flags = modal ? Qt::Dialog : Qt::Window;
  if (!(windowStyle & style::kCaption)) return flags | Qt::FramelessWindowHint;
  // CustomizeWindowHint turns off Qt's default title bar buttons, so only those named by the style
  // bits below are asked for.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (windowStyle & style::kSysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (windowStyle & style::kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

// Black on the window colour, for the window and every control in it.
QPalette WindowPalette(QPalette palette) {
  const QColor window(ToPixel(kWindowColour));
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  return palette;
}

}  // namespace

// ---- Impl ----

Window::Impl::Impl(Window& owner, Application& application, std::string_view name,
                   Window* parentWindow)
    : self(owner),
      app(application),
      templateName(name),
      parent(parentWindow),
      messages(application, [this](int id) { defaultCommand(id); }),
      controls(application, messages, client),
      picture(messages, controls, client),
      timers(messages, client) {}

// In a modal run only Ok asks canClose(); another id, such as Cancel, ends the run at once with
// that id as its result. A modeless window asks whichever id came, and is destroyed if the answer
// is yes.
void Window::Impl::defaultCommand(int id) {
  if (modal) {
    if (id == kIdOk && !GuardedCall(app, [this] { return self.canClose(); })) return;
    self.endDialog(id);
    return;
  }
  if (GuardedCall(app, [this] { return self.canClose(); })) self.destroy();
}

// Command 1 is sent only when no button took the key and the window is modal. In a modeless window
// Enter then does nothing, so a stray key cannot close the main window.
void Window::Impl::enter() {
  if (!client) return;
  if (!controls.clickFocusedOrDefault() && modal) messages.sendCommand(kIdOk);
}

// ---- Window ----

Window::Window(Application& app, std::string_view templateName, Window* parent)
    : impl_(std::make_unique<Impl>(*this, app, templateName, parent)) {}

// destroy() makes no close query, and it must come before the members go, since it still uses the
// controls, picture and timers. It leaves the widget's deletion to the event loop; here the widget
// is deleted directly.
Window::~Window() {
  destroy();
  impl_->timers.clear();
  // Nothing of the window's own events is running now: its widget can go at once.
  delete impl_->retired.data();
}

Window::Impl& Window::impl() { return *impl_; }

bool Window::create() {
  Impl& d = *impl_;
  // A second call changes nothing, and setupWindow() does not run again.
  if (d.client) return true;
  const DialogTemplate* tmpl = d.app.findTemplate(d.templateName);
  if (!tmpl) return false;

  // An owner that is not created at this point has no widget. The new window then gets no Qt
  // parent, and its template position is taken as screen coordinates.
  QWidget* ownerWidget = d.parent ? d.parent->widget() : nullptr;
  auto* area = new ClientArea(d, ownerWidget, FlagsFor(tmpl->style, d.modal));
  d.client = area;
  area->setFont(SystemFont());
  area->setPalette(WindowPalette(area->palette()));
  // A template extent that comes to 0 pixels still gives a window 1 pixel wide or high.
  const int width = std::max(d.app.toPixelsX(tmpl->cx), 1);
  const int height = std::max(d.app.toPixelsY(tmpl->cy), 1);
  area->setFixedSize(width, height);
  // A caption given before create() wins over the template's, even if it was empty, because the
  // flag is tested and not the text.
  if (!d.captionSet) d.captionText = std::string(tmpl->caption);
  area->setWindowTitle(DecodeText(d.captionText));
  if (!d.iconName.empty()) setIcon(d.iconName);

  // The template's place is only a default: relative to the owner's client area unless the
  // template asks for screen coordinates.
  if (tmpl->x != kUseDefaultPosition && tmpl->y != kUseDefaultPosition) {
    QPoint at(d.app.toPixelsX(tmpl->x), d.app.toPixelsY(tmpl->y));
    // With the owner's client corner at (300, 200) on screen, a place of (40, 30) pixels becomes
    // (340, 230).
    if (ownerWidget && !(tmpl->style & style::kAbsAlign)) at = ownerWidget->mapToGlobal(at);
    area->setGeometry(QRect(at, area->size()));
  }

  d.picture.reset();
  // A widget built after an earlier destroy() has to go through the first-show steps again.
  d.shownOnce = false;
  d.controls.build(*tmpl);

  d.app.impl().windowCreated(*this);
  GuardedCall(d.app, [this] { setupWindow(); });
  // setupWindow() may itself destroy the window, so the answer is read from the client afterwards
  // instead of being taken as true.
  return isCreated();
}

bool Window::isCreated() const { return impl_->client != nullptr; }

void Window::show() {
  Impl& d = *impl_;
  if (!d.client) return;
  // Qt ignores a change of modality on a visible widget until it is hidden and shown again, so
  // this must precede show().
  if (d.modal) d.client->setWindowModality(Qt::ApplicationModal);
  // The window's icon goes to the desktop after its first paint.
  if (!d.shownOnce) d.icon.hold();
  d.client->show();
  // Offscreen has no stacking order and says so on every raise.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) d.client->raise();
  d.client->activateWindow();
  if (!d.shownOnce) {
    // Later calls skip this block, so showing the window again neither moves the focus nor
    // invalidates the whole area from here.
    d.shownOnce = true;
    // The focus starts on the first tab stop.
    d.controls.focusFirst();
    invalidate();
  }
  d.controls.refreshFaces();
}

void Window::destroy() {
  Impl& d = *impl_;
  if (!d.client) return;
  // The windows it owns go first: their widgets are Qt children of this one, and a modal
  // run of one of them must end now rather than wait on a widget that is gone.
  std::vector<Window*> owned;
  // The owned windows are collected before any is destroyed: each destroy() reports to the
  // application, which may change the list being walked. Only direct children are gathered, as
  // each takes down its own in turn.
  for (Window* window : d.app.impl().windows) {
    if (window != this && window->parent() == this) owned.push_back(window);
  }
  for (Window* window : owned) window->destroy();
  d.timers.stopAll();
  d.timers.release();
  // A run still going is ended here without touching the result already stored. When endDialog()
  // came first, ended is set and its result stands.
  if (d.modal && !d.ended) {
    d.ended = true;
    if (d.loop) d.loop->quit();
  }
  ClientArea* area = d.client;
  // Cleared before the rest of the teardown, so that a call back into destroy() from there returns
  // at once and isCreated() already answers false.
  d.client = nullptr;
  d.controls.clear();
  d.picture.clear();
  area->detach();
  area->hide();
  // Deferred: destroy() may run inside one of the widget's own event handlers.
  area->deleteLater();
  d.retired = area;
  d.app.impl().windowDestroyed(*this);
}

void Window::onMessage(Msg msg, std::function<void(const Message&)> handler) {
  impl_->messages.onMessage(msg, std::move(handler));
}

void Window::onCommand(int controlId, std::function<void(int)> handler) {
  impl_->messages.onCommand(controlId, std::move(handler));
}

void Window::sendCommand(int controlId, int notifyCode) {
  impl_->messages.sendCommand(controlId, notifyCode);
}

// A modal run ends with Cancel without asking canClose(); a modeless window is destroyed only if
// canClose() agrees.
void Window::requestClose() {
  Impl& d = *impl_;
  if (d.modal) {
    endDialog(kIdCancel);
    return;
  }
  if (!d.client) return;
  if (GuardedCall(d.app, [this] { return canClose(); })) destroy();
}

// The first result wins: once ended is set, later calls are ignored. The window itself is not
// destroyed here; only the loop is told to quit, if one is running.
void Window::endDialog(int result) {
  Impl& d = *impl_;
  if (!d.modal || d.ended) return;
  d.ended = true;
  d.result = result;
  if (d.loop) d.loop->quit();
}

void Window::setCaption(std::string_view caption) {
  impl_->captionText = std::string(caption);
  impl_->captionSet = true;
  if (impl_->client) impl_->client->setWindowTitle(DecodeText(caption));
}

// An id that names no control, or one without a widget yet, is passed over and the label is not
// kept for later.
void Window::setItemLabel(int id, std::string_view label) {
  const WindowControls::Item* item = std::as_const(impl_->controls).find(id);
  if (item && item->widget) ReadWithLabel(*item->widget, DecodeText(label));
}

// Unlike the caption, a description given before create() is dropped.
void Window::setDescription(std::string_view description) {
  if (impl_->client) impl_->client->setAccessibleDescription(DecodeText(description));
}

std::string Window::caption() const { return impl_->captionText; }

void Window::setIcon(std::string_view iconName) {
  impl_->iconName = std::string(iconName);
  if (impl_->client) impl_->icon.set(*impl_->client, iconName);
}

Rect Window::windowRect() const {
  if (!impl_->client) return {};
  return ToRect(impl_->client->geometry());
}

void Window::moveTo(int x, int y) {
  ClientArea* area = impl_->client;
  if (area) area->setGeometry(x, y, area->width(), area->height());
}

// A top-level widget's move() places its frame, where setGeometry() places its inside.
void Window::moveFrameTo(int x, int y) {
  if (ClientArea* area = impl_->client) area->move(x, y);
}

int Window::clientWidth() const { return impl_->client ? impl_->client->width() : 0; }
int Window::clientHeight() const { return impl_->client ? impl_->client->height() : 0; }

bool Window::hasItem(int id) const { return impl_->controls.has(id); }
void Window::setItemText(int id, std::string_view text) { impl_->controls.setText(id, text); }
std::string Window::itemText(int id) const { return impl_->controls.text(id); }
bool Window::itemVisible(int id) const { return impl_->controls.visible(id); }
Rect Window::itemRect(int id) const { return impl_->controls.rect(id); }
ListBox Window::listBox(int id) { return impl_->controls.listBox(id); }
void Window::setItemName(int id, std::string_view name) { impl_->controls.setName(id, name); }

void Window::createOwnerDrawButton(int id, std::string_view title, int x, int y, int width,
                                   int height, bool isDefault) {
  // A width or height of zero or less becomes 1 pixel.
  impl_->controls.addButton(WindowControls::ButtonPlan{
      id, std::string(title), x, y, std::max(width, 1), std::max(height, 1), isDefault});
}

void Window::createCellGrid(int id, const Rect& rect, int rows, int columns) {
  // Nothing is remembered when there is no window, unlike a button planned before create().
  if (impl_->client) AddCellGrid(impl_->controls, *impl_->client, id, rect, rows, columns);
}

CellGrid Window::cellGrid(int id) { return FindCellGrid(impl_->controls, id); }

void Window::setAccelerator(char letter, int commandId) {
  impl_->controls.setAccelerator(letter, commandId);
}

DeviceContext Window::getDC() { return impl_->picture.context(); }

void Window::invalidate() {
  if (!impl_->client) return;
  invalidate(Rect{0, 0, impl_->client->width(), impl_->client->height()});
}

void Window::invalidate(const Rect& clientRect) { impl_->picture.invalidate(ToQRect(clientRect)); }

void Window::updateWindow() { impl_->picture.processPaint(); }

void Window::setTimer(int id, int intervalMs) { impl_->timers.set(id, intervalMs); }
void Window::killTimer(int id) { impl_->timers.kill(id); }
bool Window::timerRunning(int id) const { return impl_->timers.running(id); }
void Window::setCapture() { impl_->timers.capture(); }
void Window::releaseCapture() { impl_->timers.release(); }

Application& Window::app() const { return impl_->app; }
Window* Window::parent() const { return impl_->parent; }
// Null before create() and again after destroy(), even while the old widget still awaits deletion.
QWidget* Window::widget() const { return impl_->client; }

}  // namespace platform
