// WindowPicture.cpp: a window's client area as a retained picture: the back buffer in device
// pixels, the region waiting for a paint, and what goes to the screen after each drawing step.
#include "platform/internal/WindowPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "platform/Window.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/DeviceScale.h"
#include "platform/internal/MessageRouter.h"
#include "platform/internal/PixelColour.h"
#include "platform/internal/QtRect.h"
#include "platform/internal/WindowControls.h"

namespace platform {

namespace {

// Device pixels of the picture handed to Qt in one piece.
constexpr int kBandPixels = 16384;

}  // namespace

WindowPicture::WindowPicture(MessageRouter& messages, WindowControls& controls,
                             const QPointer<ClientArea>& client)
    : messages_(messages), controls_(controls), client_(client) {}

void WindowPicture::reset() {
  // Made when first drawn on: until then the picture is all window colour, and a window that
  // is never drawn on (a dialog of static controls) never holds one.
  backBuffer_ = QImage();
  pending_ = QRegion();
  deferred_ = QRect();
  paintPosted_ = false;
}

void WindowPicture::clear() { pending_ = QRegion(); }

void WindowPicture::ensurePicture() {
  if (!backBuffer_.isNull() || !client_) return;
  // The picture keeps the screen's device pixels, so the board is as sharp as the controls.
  backBuffer_ = DeviceSurface(client_->width(), client_->height(), client_->devicePixelRatioF(),
                              ToPixel(kWindowColour));
}

DeviceContext WindowPicture::context() {
  ensurePicture();
  // Both calls need only the picture: small enough to be kept inside the context, with no
  // allocation for each of the many contexts a paint takes.
  return DeviceContext(
      backBuffer_,
      [this](const Rect& r) {
        if (client_ && client_->owner()) present(ToQRect(r));
      },
      [this](const Rect* overwritten) {
        if (!deferred_.isEmpty()) drawingOn(overwritten);
      });
}

// The first drawing of a paint: a rectangle that overwrites the whole area still to be
// erased makes the erasing needless (the board's background, in a full paint); anything
// else sees the area erased first.
void WindowPicture::drawingOn(const Rect* overwritten) {
  if (overwritten && ToQRect(*overwritten).contains(deferred_)) {
    deferred_ = QRect();
    return;
  }
  eraseDeferred();
}

void WindowPicture::eraseDeferred() {
  const QRect device = deferred_;
  deferred_ = QRect();
  if (device.isEmpty()) return;
  const QRgb window = ToPixel(kWindowColour);
  for (int y = device.top(); y <= device.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(backBuffer_.scanLine(y));
    std::fill(row + device.left(), row + device.left() + device.width(), window);
  }
}

void WindowPicture::invalidate(const QRect& r) {
  if (!client_) return;
  const QRect clipped = r & logicalRect();
  if (clipped.isEmpty()) return;
  pending_ += clipped;
  postPaint();
}

void WindowPicture::invalidateAll() {
  if (client_) invalidate(logicalRect());
  controls_.markFacesStale();
}

void WindowPicture::postPaint() {
  if (paintPosted_ || !client_) return;
  paintPosted_ = true;
  QCoreApplication::postEvent(client_, new QEvent(ClientArea::paintRequestType()));
}

void WindowPicture::paintRequested() {
  paintPosted_ = false;
  processPaint();
}

// Everything one drawing step draws reaches the screen in one update: the areas are
// gathered here and handed to Qt once, when the step has returned to the event loop.
void WindowPicture::present(const QRect& area) {
  // A paint shows what it draws through its invalid region, which goes to Qt whole.
  if (!client_ || painting_) return;
  presentedArea_ |= area;
  if (presentPosted_) return;
  presentPosted_ = true;
  QCoreApplication::postEvent(client_, new QEvent(ClientArea::presentRequestType()));
}

void WindowPicture::flushPresented() {
  presentPosted_ = false;
  if (client_ && !presentedArea_.isEmpty()) client_->update(presentedArea_);
  presentedArea_ = QRect();
}

void WindowPicture::processPaint() {
  // A hidden window is not painted; what is pending waits until it shows.
  if (!client_ || pending_.isEmpty() || !client_->isVisible()) return;
  const QRegion erased = pending_ & QRegion(logicalRect());
  pending_ = QRegion();
  // Each rectangle of the region is erased to the window colour; the last one waits until
  // the paint draws (drawingOn), which may cover it whole.
  // Without a picture yet, everything is the window colour already.
  const DeviceScale scale = DeviceScale::Of(backBuffer_);
  eraseDeferred();
  for (const QRect& r : erased) {
    if (backBuffer_.isNull()) break;
    eraseDeferred();
    deferred_ = scale.device(r) & backBuffer_.rect();
  }
  client_->update(erased);
  Message message;
  message.msg = Msg::Paint;
  struct Painting {
    bool& flag;
    explicit Painting(bool& f) : flag(f) { flag = true; }
    ~Painting() { flag = false; }
  } during(painting_);
  messages_.deliver(message);
  eraseDeferred();
}

void WindowPicture::show(QPainter& painter, const QRect& area) {
  if (backBuffer_.isNull()) {
    painter.fillRect(area, QColor(ToPixel(kWindowColour)));
    return;
  }
  matchDeviceRatio();
  eraseDeferred();
  // In bands of a few rows: Qt hands a large image copy to a pool of threads, which it
  // starts on first use, and starting them costs more than the copy (the first paint of
  // the first window would pay for them).
  const DeviceScale scale = DeviceScale::Of(backBuffer_);
  const int band = std::max(1, kBandPixels / std::max(scale.device(area).width(), 1));
  for (int top = area.top(); top <= area.bottom(); top += band) {
    const QRect part(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top));
    painter.drawImage(QRectF(part), backBuffer_, QRectF(scale.device(part)));
  }
}

QRect WindowPicture::logicalRect() const {
  return client_ ? QRect(0, 0, client_->width(), client_->height()) : QRect();
}

void WindowPicture::matchDeviceRatio() {
  if (!client_ || backBuffer_.isNull() ||
      backBuffer_.devicePixelRatio() == client_->devicePixelRatioF())
    return;
  backBuffer_ = DeviceSurface(client_->width(), client_->height(), client_->devicePixelRatioF(),
                              ToPixel(kWindowColour));
  deferred_ = QRect();
  invalidateAll();
}

}  // namespace platform
