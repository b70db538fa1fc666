// Application.cpp: the one application object: message loop, modal runs, templates, system
// services.
#include "platform/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QSessionManager>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "platform/internal/ApplicationImpl.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/FatalBox.h"
#include "platform/internal/GuardedCall.h"
#include "platform/Window.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return lower(x) == lower(y);
  });
}

}  // namespace

void Application::Impl::windowCreated(Window& window) { windows.push_back(&window); }

void Application::Impl::windowDestroyed(Window& window) {
  std::erase(windows, &window);
  if (mainWindow == &window && mainLoop) mainLoop->quit();
}

void Application::Impl::uncover(const QRect& screenArea) {
  if (screenArea.isEmpty()) return;
  for (Window* window : windows) {
    Window::Impl& w = window->impl();
    if (!w.client || !w.client->isVisible()) continue;
    const QRect local(w.client->mapFromGlobal(screenArea.topLeft()), screenArea.size());
    const QRect covered = local & w.client->rect();
    if (covered.isEmpty()) continue;
    window->invalidate(Rect{covered.left(), covered.top(), covered.left() + covered.width(),
                            covered.top() + covered.height()});
    w.controls.markFacesStale(covered);
  }
}

Application::Application(int& argc, char** argv, std::string_view name)
    : impl_(std::make_unique<Impl>()) {
  impl_->name = std::string(name);
  if (!QApplication::instance()) impl_->ownedQt = std::make_unique<QApplication>(argc, argv);
  // Qt shares large fills and copies out among a pool of threads, started on first use: for
  // windows of our size starting them costs more than they save, and the first paint of the
  // first window would pay for all of them. One helper thread keeps that work off the pool.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Windows come and go (the about box is alone on the screen at start-up): only run()
  // decides when the program ends.
  QApplication::setQuitOnLastWindowClosed(false);
  impl_->sessionQuery = QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                                         [this](QSessionManager& session) {
                                           if (session.allowsInteraction() && !queryEndSession())
                                             session.cancel();
                                         });
}

Application::~Application() {
  // Windows destroyed during the last moments are deleted before Qt goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QObject::disconnect(impl_->sessionQuery);
}

const std::string& Application::name() const { return impl_->name; }

void Application::setDesktopFileName(std::string_view entry) {
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
}

Application::Impl& Application::impl() { return *impl_; }

void Application::registerTemplates(std::span<const DialogTemplate> templates) {
  for (const DialogTemplate& t : templates) {
    auto same =
        std::find_if(impl_->templates.begin(), impl_->templates.end(),
                     [&](const DialogTemplate& known) { return SameName(known.name, t.name); });
    if (same != impl_->templates.end()) {
      *same = t;
    } else {
      impl_->templates.push_back(t);
    }
  }
}

const DialogTemplate* Application::findTemplate(std::string_view name) const {
  for (const DialogTemplate& t : impl_->templates) {
    if (SameName(t.name, name)) return &t;
  }
  return nullptr;
}

int Application::run(Window& mainWindow) {
  if (!mainWindow.isCreated() && !mainWindow.create()) return 1;
  impl_->mainWindow = &mainWindow;
  mainWindow.show();
  if (mainWindow.isCreated()) {
    QEventLoop loop;
    impl_->mainLoop = &loop;
    loop.exec();
    impl_->mainLoop = nullptr;
  }
  impl_->mainWindow = nullptr;
  return 0;
}

int Application::runModal(Window& dialog) {
  Window::Impl& d = dialog.impl();
  if (d.modal) return kIdCancel;  // it is running already
  d.modal = true;
  d.ended = false;
  d.result = kIdCancel;
  if (!dialog.isCreated() && !dialog.create()) {
    d.modal = false;
    return kIdCancel;
  }
  // The window that had the keyboard gets it back when the dialog ends. Between two dialogs
  // the desktop may not have told us yet which window is active again: the owner is then
  // the one to get it, so that a keyboard player is never left without a focused window.
  QPointer<QWidget> active = QApplication::activeWindow();
  if (!active && dialog.parent()) active = dialog.parent()->widget();
  dialog.show();
  if (!d.ended && dialog.isCreated()) {
    QEventLoop loop;
    d.loop = &loop;
    // The test seam runs inside this dialog's own loop, once it is on the screen.
    QTimer::singleShot(0, &loop, [this, &dialog, &d] {
      if (d.ended || !impl_->modalHook) return;
      const std::function<void(Window&)> hook = impl_->modalHook;
      hook(dialog);
    });
    loop.exec();
    d.loop = nullptr;
  }
  const int result = d.result;
  const QRect covered = dialog.widget() ? dialog.widget()->frameGeometry() : QRect();
  dialog.destroy();
  d.modal = false;
  impl_->uncover(covered);
  if (active && active->isVisible()) active->activateWindow();
  return result;
}

int Application::screenWidth() const {
  if (impl_->screenWidth > 0) return impl_->screenWidth;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int Application::screenHeight() const {
  if (impl_->screenHeight > 0) return impl_->screenHeight;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

Rect Application::availableArea() const {
  if (impl_->screenWidth > 0 && impl_->screenHeight > 0) {
    return Rect{0, 0, impl_->screenWidth, impl_->screenHeight};
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return Rect{0, 0, screenWidth(), screenHeight()};
  const QRect a = screen->availableGeometry();
  return Rect{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

void Application::overrideScreenSize(int width, int height) {
  impl_->screenWidth = std::max(width, 0);
  impl_->screenHeight = std::max(height, 0);
}

void Application::setDialogBaseUnits(int baseX, int baseY) {
  if (baseX > 0) impl_->baseX = baseX;
  if (baseY > 0) impl_->baseY = baseY;
}

int Application::dialogBaseX() const { return impl_->baseX; }
int Application::dialogBaseY() const { return impl_->baseY; }
int Application::toPixelsX(int dluX) const { return dluX * impl_->baseX / 4; }
int Application::toPixelsY(int dluY) const { return dluY * impl_->baseY / 8; }

bool Application::queryEndSession() {
  Window* main = impl_->mainWindow;
  if (!main || !main->isCreated()) return true;
  return GuardedCall(*this, [main] { return main->canClose(); });
}

void Application::messageBeep(unsigned type) {
  if (impl_->beepHook) {
    const std::function<void(unsigned)> hook = impl_->beepHook;
    hook(type);
  }
  // The desktop gives one sound, whatever the type.
  QApplication::beep();
}

void Application::fatalStop(int exitCode, std::string_view text) {
  if (impl_->fatalHook) {
    const std::function<void(int, std::string_view)> hook = impl_->fatalHook;
    hook(exitCode, text);
  } else {
    ShowFatalBox(text);
  }
  std::exit(exitCode);
}

void Application::setModalHook(std::function<void(Window&)> hook) {
  impl_->modalHook = std::move(hook);
}
void Application::setBeepHook(std::function<void(unsigned)> hook) {
  impl_->beepHook = std::move(hook);
}
void Application::setFatalHook(std::function<void(int, std::string_view)> hook) {
  impl_->fatalHook = std::move(hook);
}

bool Application::focusCues() const { return impl_->focusCues; }
void Application::setFocusCues(bool shown) { impl_->focusCues = shown; }

}  // namespace platform
