// Window.cpp: a window or dialog built from a template, answering messages by number and control
// id.
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QString>

#include <algorithm>
#include <utility>

#include "platform/Application.h"
#include "platform/internal/ApplicationImpl.h"
#include "platform/internal/CellGridWidget.h"
#include "platform/internal/ClientArea.h"
#include "platform/DeviceContext.h"
#include "platform/internal/DeviceScale.h"
#include "platform/internal/GuardedCall.h"
#include "platform/internal/IconResource.h"
#include "platform/internal/OwnerDrawButton.h"
#include "platform/internal/PixelColour.h"
#include "platform/internal/PlatformText.h"
#include "platform/internal/SystemFont.h"
#include "platform/internal/TemplateControls.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

namespace {

Rect ToRect(const QRect& r) {
  return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Qt::WindowFlags FlagsFor(std::uint32_t windowStyle, bool modal) {
  Qt::WindowFlags flags = modal ? Qt::Dialog : Qt::Window;
  if (!(windowStyle & style::kCaption)) return flags | Qt::FramelessWindowHint;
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
    : self(owner), app(application), templateName(name), parent(parentWindow) {}

const Window::Impl::Item* Window::Impl::findItem(int id) const {
  for (const Item& item : items) {
    if (item.id == id && item.widget) return &item;
  }
  return nullptr;
}

Window::Impl::Item* Window::Impl::findItem(int id) {
  return const_cast<Item*>(std::as_const(*this).findItem(id));
}

void Window::Impl::deliver(const Message& message) {
  if (message.msg == Msg::Command) {
    if (auto found = commandHandlers.find(message.id); found != commandHandlers.end()) {
      // A copy: the handler may install another in its place while it runs.
      const std::function<void(int)> handler = found->second;
      GuardedCall(app, [&] { handler(message.code); });
      return;
    }
    if (auto found = messageHandlers.find(Msg::Command); found != messageHandlers.end()) {
      const std::function<void(const Message&)> handler = found->second;
      GuardedCall(app, [&] { handler(message); });
      return;
    }
    if (message.id == kIdOk || message.id == kIdCancel) defaultCommand(message.id);
    return;
  }
  if (auto found = messageHandlers.find(message.msg); found != messageHandlers.end()) {
    const std::function<void(const Message&)> handler = found->second;
    GuardedCall(app, [&] { handler(message); });
  }
}

// Ok and Cancel without handlers of their own: a modal run ends with the id (Ok only when
// the close query agrees); any other window takes it as a close request.
void Window::Impl::defaultCommand(int id) {
  if (modal) {
    if (id == kIdOk && !GuardedCall(app, [this] { return self.canClose(); })) return;
    self.endDialog(id);
    return;
  }
  if (GuardedCall(app, [this] { return self.canClose(); })) self.destroy();
}

void Window::Impl::postPaint() {
  if (paintPosted || !client) return;
  paintPosted = true;
  QCoreApplication::postEvent(client, new QEvent(ClientArea::paintRequestType()));
}

// Everything one drawing step draws reaches the screen in one update: the areas are
// gathered here and handed to Qt once, when the step has returned to the event loop.
void Window::Impl::present(const QRect& area) {
  // A paint shows what it draws through its invalid region, which goes to Qt whole.
  if (!client || painting) return;
  presentedArea |= area;
  if (presentPosted) return;
  presentPosted = true;
  QCoreApplication::postEvent(client, new QEvent(ClientArea::presentRequestType()));
}

void Window::Impl::flushPresented() {
  presentPosted = false;
  if (client && !presentedArea.isEmpty()) client->update(presentedArea);
  presentedArea = QRect();
}

void Window::Impl::processPaint() {
  // A hidden window is not painted; what is pending waits until it shows.
  if (!client || pending.isEmpty() || !client->isVisible()) return;
  const QRegion erased = pending & QRegion(logicalRect());
  pending = QRegion();
  const DeviceScale scale = DeviceScale::Of(backBuffer);
  const QRgb window = ToPixel(kWindowColour);
  for (const QRect& r : erased) {
    const QRect device = scale.device(r) & backBuffer.rect();
    for (int y = device.top(); y <= device.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(backBuffer.scanLine(y));
      std::fill(row + device.left(), row + device.left() + device.width(), window);
    }
  }
  client->update(erased);
  Message message;
  message.msg = Msg::Paint;
  struct Painting {
    bool& flag;
    explicit Painting(bool& f) : flag(f) { flag = true; }
    ~Painting() { flag = false; }
  } during(painting);
  deliver(message);
}

QRect Window::Impl::logicalRect() const {
  return client ? QRect(0, 0, client->width(), client->height()) : QRect();
}

void Window::Impl::matchDeviceRatio() {
  if (!client || backBuffer.devicePixelRatio() == client->devicePixelRatioF()) return;
  backBuffer = DeviceSurface(client->width(), client->height(), client->devicePixelRatioF(),
                             ToPixel(kWindowColour));
  invalidateAll();
}

void Window::Impl::invalidateAll() {
  self.invalidate();
  for (const Item& item : items) {
    if (item.ownerDraw && item.widget)
      static_cast<OwnerDrawButton*>(item.widget.data())->markStale();
  }
}

void Window::Impl::buildButton(const ButtonPlan& plan) {
  ClientArea* area = client;
  const int id = plan.id;
  auto* button = new OwnerDrawButton(area, plan.width, plan.height,
                                     [area, id](OwnerDrawButton& b, int action) {
                                       if (Window::Impl* owner = area->owner())
                                         owner->drawButton(b, id, action);
                                     });
  button->setGeometry(plan.x, plan.y, plan.width, plan.height);
  button->setText(DecodeText(plan.title));
  button->setAccessibleName(DecodeText(plan.title));
  button->setFocusPolicy(Qt::StrongFocus);
  area->watchKeys(button);
  QObject::connect(button, &QAbstractButton::pressed, area, [area, button, id] {
    if (Window::Impl* owner = area->owner()) owner->drawButton(*button, id, kDrawSelect);
  });
  QObject::connect(button, &QAbstractButton::released, area, [area, button, id] {
    if (Window::Impl* owner = area->owner()) owner->drawButton(*button, id, kDrawSelect);
  });
  QObject::connect(button, &QAbstractButton::clicked, area, [area, id] {
    if (Window::Impl* owner = area->owner()) owner->sendCommand(id, kButtonClicked);
  });
  items.push_back(Item{id, button, ControlKind::PushButton, true, plan.isDefault, plan.title});
}

void Window::Impl::drawButton(OwnerDrawButton& button, int id, int action) {
  QPointer<OwnerDrawButton> guard(&button);
  DeviceContext dc(button.face(), [guard](const Rect& r) {
    if (guard && !guard->painting()) guard->update(QRect(r.left, r.top, r.width(), r.height()));
  });
  DrawItemRequest request;
  request.controlType = kControlTypeButton;
  request.controlId = id;
  request.action = action;
  request.state = (button.isDown() ? kStateSelected : 0) | (button.hasFocus() ? kStateFocus : 0) |
                  (app.focusCues() ? kStateFocusCues : 0);
  request.dc = &dc;
  request.item = Rect{0, 0, button.width(), button.height()};
  Message message;
  message.msg = Msg::DrawItem;
  message.id = id;
  message.drawItem = &request;
  deliver(message);
  if (guard && !guard->painting()) guard->update();
}

void Window::Impl::sendCommand(int id, int code) {
  Message message;
  message.msg = Msg::Command;
  message.id = id;
  message.code = code;
  deliver(message);
}

void Window::Impl::escape() { sendCommand(kIdCancel); }

// Enter presses the focused button, else the default button; in a modal dialog without
// either it is Ok. The main window takes no command from a bare Enter.
void Window::Impl::enter() {
  if (!client) return;
  QWidget* focus = QApplication::focusWidget();
  if (auto* button = qobject_cast<QAbstractButton*>(focus); button && button->window() == client) {
    button->click();
    return;
  }
  for (const Item& item : items) {
    if (item.isDefault && item.widget && item.widget->isVisibleTo(client)) {
      static_cast<QAbstractButton*>(item.widget.data())->click();
      return;
    }
  }
  if (modal) sendCommand(kIdOk);
}

// ---- Window ----

Window::Window(Application& app, std::string_view templateName, Window* parent)
    : impl_(std::make_unique<Impl>(*this, app, templateName, parent)) {}

Window::~Window() {
  destroy();
  impl_->timers.clear();
  // Nothing of the window's own events is running now: its widget can go at once.
  delete impl_->retired.data();
}

Window::Impl& Window::impl() { return *impl_; }

bool Window::create() {
  Impl& d = *impl_;
  if (d.client) return true;
  const DialogTemplate* tmpl = d.app.findTemplate(d.templateName);
  if (!tmpl) return false;

  QWidget* ownerWidget = d.parent ? d.parent->widget() : nullptr;
  auto* area = new ClientArea(d, ownerWidget, FlagsFor(tmpl->style, d.modal));
  d.client = area;
  area->setFont(SystemFont());
  area->setPalette(WindowPalette(area->palette()));
  const int width = std::max(d.app.toPixelsX(tmpl->cx), 1);
  const int height = std::max(d.app.toPixelsY(tmpl->cy), 1);
  area->setFixedSize(width, height);
  if (!d.captionSet) d.captionText = std::string(tmpl->caption);
  area->setWindowTitle(DecodeText(d.captionText));
  if (!d.iconName.empty()) setIcon(d.iconName);

  // The template's place is only a default: relative to the owner's client area unless the
  // template asks for screen coordinates.
  if (tmpl->x != kUseDefaultPosition && tmpl->y != kUseDefaultPosition) {
    QPoint at(d.app.toPixelsX(tmpl->x), d.app.toPixelsY(tmpl->y));
    if (ownerWidget && !(tmpl->style & style::kAbsAlign)) at = ownerWidget->mapToGlobal(at);
    area->setGeometry(QRect(at, area->size()));
  }

  // The picture keeps the screen's device pixels, so the board is as sharp as the controls.
  d.backBuffer = DeviceSurface(width, height, area->devicePixelRatioF(), ToPixel(kWindowColour));
  d.pending = QRegion();
  d.paintPosted = false;
  d.shownOnce = false;
  d.items.clear();

  for (const ControlTemplate& c : tmpl->controls) {
    QWidget* widget = CreateTemplateControl(c, *area, d.app);
    if (!widget) continue;
    d.items.push_back(
        Impl::Item{c.id, widget, c.kind, false,
                   c.kind == ControlKind::PushButton && (c.style & style::kDefaultButton),
                   std::string(c.text)});
  }
  for (const Impl::ButtonPlan& plan : d.pendingButtons) d.buildButton(plan);
  d.pendingButtons.clear();

  // Tab order is the order of the controls.
  QWidget* previous = nullptr;
  for (const Impl::Item& item : d.items) {
    if (!(item.widget->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, item.widget);
    previous = item.widget;
  }

  d.app.impl().windowCreated(*this);
  GuardedCall(d.app, [this] { setupWindow(); });
  return isCreated();
}

bool Window::isCreated() const { return impl_->client != nullptr; }

void Window::show() {
  Impl& d = *impl_;
  if (!d.client) return;
  if (d.modal) d.client->setWindowModality(Qt::ApplicationModal);
  d.client->show();
  // Offscreen has no stacking order and says so on every raise.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) d.client->raise();
  d.client->activateWindow();
  if (!d.shownOnce) {
    d.shownOnce = true;
    // The focus starts on the first tab stop.
    for (const Impl::Item& item : d.items) {
      if (item.widget && item.widget->isVisibleTo(d.client) && item.widget->isEnabled() &&
          (item.widget->focusPolicy() & Qt::TabFocus)) {
        item.widget->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
    invalidate();
  }
  // Owner-drawn faces are drawn before the window's first picture reaches the screen.
  for (const Impl::Item& item : d.items) {
    if (item.ownerDraw && item.widget && item.widget->isVisibleTo(d.client)) {
      static_cast<OwnerDrawButton*>(item.widget.data())->refresh();
    }
  }
}

void Window::destroy() {
  Impl& d = *impl_;
  if (!d.client) return;
  // The windows it owns go first: their widgets are Qt children of this one, and a modal
  // run of one of them must end now rather than wait on a widget that is gone.
  std::vector<Window*> owned;
  for (Window* window : d.app.impl().windows) {
    if (window != this && window->parent() == this) owned.push_back(window);
  }
  for (Window* window : owned) window->destroy();
  for (auto& [id, timer] : d.timers) timer->stop();
  if (QWidget::mouseGrabber() == d.client) d.client->releaseMouse();
  if (d.modal && !d.ended) {
    d.ended = true;
    if (d.loop) d.loop->quit();
  }
  ClientArea* area = d.client;
  d.client = nullptr;
  d.items.clear();
  d.pending = QRegion();
  area->detach();
  area->hide();
  // Deferred: destroy() may run inside one of the widget's own event handlers.
  area->deleteLater();
  d.retired = area;
  d.app.impl().windowDestroyed(*this);
}

void Window::onMessage(Msg msg, std::function<void(const Message&)> handler) {
  impl_->messageHandlers[msg] = std::move(handler);
}

void Window::onCommand(int controlId, std::function<void(int)> handler) {
  impl_->commandHandlers[controlId] = std::move(handler);
}

void Window::dispatch(const Message& message) { impl_->deliver(message); }

void Window::requestClose() {
  Impl& d = *impl_;
  if (d.modal) {
    endDialog(kIdCancel);
    return;
  }
  if (!d.client) return;
  if (GuardedCall(d.app, [this] { return canClose(); })) destroy();
}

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

std::string Window::caption() const { return impl_->captionText; }

void Window::setIcon(std::string_view iconName) {
  impl_->iconName = std::string(iconName);
  if (!impl_->client) return;
  const QIcon icon = LoadWindowIcon(iconName);
  if (!icon.isNull()) impl_->client->setWindowIcon(icon);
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

bool Window::hasItem(int id) const { return impl_->findItem(id) != nullptr; }

void Window::setItemText(int id, std::string_view text) {
  Impl::Item* item = impl_->findItem(id);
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

std::string Window::itemText(int id) const {
  const Impl::Item* item = impl_->findItem(id);
  return item ? item->text : std::string();
}

bool Window::itemVisible(int id) const {
  const Impl::Item* item = impl_->findItem(id);
  return item && item->widget->isVisibleTo(impl_->client);
}

Rect Window::itemRect(int id) const {
  const Impl::Item* item = impl_->findItem(id);
  return item ? ToRect(item->widget->geometry()) : Rect{};
}

ListBox Window::listBox(int id) {
  const Impl::Item* item = impl_->findItem(id);
  if (!item || item->kind != ControlKind::ListBox) return ListBox(nullptr);
  return ListBox(qobject_cast<QListWidget*>(item->widget));
}

void Window::createOwnerDrawButton(int id, std::string_view title, int x, int y, int width,
                                   int height, bool isDefault) {
  Impl::ButtonPlan plan{id,       std::string(title), x, y, std::max(width, 1), std::max(height, 1),
                        isDefault};
  if (!impl_->client) {
    impl_->pendingButtons.push_back(std::move(plan));
    return;
  }
  impl_->buildButton(plan);
  QWidget* button = impl_->items.back().widget;
  // Last in tab order, after everything already in the window.
  for (auto it = impl_->items.rbegin() + 1; it != impl_->items.rend(); ++it) {
    if (it->widget && (it->widget->focusPolicy() & Qt::TabFocus)) {
      QWidget::setTabOrder(it->widget, button);
      break;
    }
  }
  button->show();
  if (impl_->client->isVisible()) static_cast<OwnerDrawButton*>(button)->refresh();
}

void Window::createCellGrid(int id, const Rect& rect, int rows, int columns) {
  Impl& d = *impl_;
  if (!d.client) return;
  auto* grid = new CellGridWidget(*d.client, id, rows, columns);
  grid->setGeometry(rect.left, rect.top, rect.width(), rect.height());
  for (auto it = d.items.rbegin(); it != d.items.rend(); ++it) {
    if (it->widget && (it->widget->focusPolicy() & Qt::TabFocus)) {
      QWidget::setTabOrder(it->widget, grid);
      break;
    }
  }
  d.items.push_back(Impl::Item{id, grid, ControlKind::CellGrid, false, false, std::string()});
  grid->show();
}

CellGrid Window::cellGrid(int id) {
  const Impl::Item* item = impl_->findItem(id);
  if (!item || item->kind != ControlKind::CellGrid) return CellGrid(nullptr);
  return CellGrid(static_cast<CellGridWidget*>(item->widget.data()));
}

void Window::setItemName(int id, std::string_view name) {
  if (Impl::Item* item = impl_->findItem(id)) item->widget->setAccessibleName(DecodeText(name));
}

void Window::setAccelerator(char letter, int commandId) {
  Impl& d = *impl_;
  if (!d.client || letter < 'a' || letter > 'z') return;
  const int key = Qt::Key_A + (letter - 'a');
  auto* shortcut = new QShortcut(
      QKeySequence(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(key))), d.client);
  shortcut->setContext(Qt::WindowShortcut);
  ClientArea* area = d.client;
  QObject::connect(shortcut, &QShortcut::activated, area, [area, commandId] {
    if (Window::Impl* owner = area->owner()) owner->sendCommand(commandId, kButtonClicked);
  });
}

Colour Window::facePixel(int id, int x, int y) const {
  const Impl::Item* item = impl_->findItem(id);
  if (!item || !item->ownerDraw) return 0;
  const auto* button = static_cast<const OwnerDrawButton*>(item->widget.data());
  if (x < 0 || y < 0 || x >= button->width() || y >= button->height()) return 0;
  const QImage& face = button->face();
  const DeviceScale scale = DeviceScale::Of(face);
  return FromPixel(face.pixel(std::min(scale.edge(x), face.width() - 1),
                              std::min(scale.edge(y), face.height() - 1)));
}

QWidget* Window::itemWidget(int id) const {
  const Impl::Item* item = impl_->findItem(id);
  return item ? item->widget.data() : nullptr;
}

DeviceContext Window::getDC() {
  QPointer<ClientArea> area = impl_->client;
  return DeviceContext(impl_->backBuffer, [area](const Rect& r) {
    if (area && area->owner()) area->owner()->present(QRect(r.left, r.top, r.width(), r.height()));
  });
}

void Window::invalidate() {
  if (!impl_->client) return;
  invalidate(Rect{0, 0, impl_->client->width(), impl_->client->height()});
}

void Window::invalidate(const Rect& clientRect) {
  Impl& d = *impl_;
  if (!d.client) return;
  const QRect r = QRect(clientRect.left, clientRect.top, clientRect.width(), clientRect.height()) &
                  d.logicalRect();
  if (r.isEmpty()) return;
  d.pending += r;
  d.postPaint();
}

void Window::updateWindow() { impl_->processPaint(); }

void Window::setTimer(int id, int intervalMs) {
  std::unique_ptr<QTimer>& timer = impl_->timers[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] {
      Message message;
      message.msg = Msg::Timer;
      message.id = id;
      impl_->deliver(message);
    });
  }
  timer->start(std::max(intervalMs, 1));
}

void Window::killTimer(int id) {
  if (auto found = impl_->timers.find(id); found != impl_->timers.end()) found->second->stop();
}

bool Window::timerRunning(int id) const {
  auto found = impl_->timers.find(id);
  return found != impl_->timers.end() && found->second->isActive();
}

void Window::setCapture() {
  if (impl_->client && impl_->client->isVisible()) impl_->client->grabMouse();
}

void Window::releaseCapture() {
  if (impl_->client && QWidget::mouseGrabber() == impl_->client) impl_->client->releaseMouse();
}

Application& Window::app() const { return impl_->app; }
Window* Window::parent() const { return impl_->parent; }
QWidget* Window::widget() const { return impl_->client; }

}  // namespace platform
