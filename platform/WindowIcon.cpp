// WindowIcon.cpp: a window's icon on the desktop: its drawings read when first asked for, and
// handed to the desktop once the window's first paint is on the screen.
#include "platform/internal/WindowIcon.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QWidget>

#include <optional>
#include <string>

#include "platform/internal/IconResource.h"
#include "platform/internal/ResourceLookup.h"

namespace platform {

struct WindowIcon::Drawings {
  std::string name;
  std::optional<QIcon> read;  // LoadWindowIcon's icon, once asked for
  bool held = false;          // the desktop is not to be told of it yet
  bool due = false;           // its hand-over has been asked for

  const QIcon& icon() {
    if (!read) read = LoadWindowIcon(name);
    return *read;
  }
};

namespace {

// Answers from the drawings, read at the first question; while they are held, as an icon with
// no drawing, which is what the desktop then sees.
class DeferredIconEngine final : public QIconEngine {
 public:
  using Drawings = WindowIcon::Drawings;
  explicit DeferredIconEngine(std::shared_ptr<Drawings> drawings)
      : drawings_(std::move(drawings)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    if (!drawings_->held) drawings_->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return drawings_->held ? QSize() : drawings_->icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // At ratio 1: the caller has already chosen the size it wants in device pixels.
    return drawings_->held ? QPixmap() : drawings_->icon().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return drawings_->held ? QList<QSize>() : drawings_->icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }  // the icon's picture was found before it was set
  QIconEngine* clone() const override { return new DeferredIconEngine(drawings_); }

 private:
  std::shared_ptr<Drawings> drawings_;
};

}  // namespace

bool WindowIcon::set(QWidget& widget, std::string_view name) {
  if (FindResource(QStringLiteral(":/icons"), name, QStringLiteral(".bmp")).isEmpty()) return false;
  drawings_ = std::make_shared<Drawings>();
  drawings_->name = std::string(name);
  widget.setWindowIcon(QIcon(new DeferredIconEngine(drawings_)));
  return true;
}

void WindowIcon::hold() {
  if (drawings_) drawings_->held = true;
}

bool WindowIcon::due() {
  if (!drawings_ || !drawings_->held || drawings_->due) return false;
  drawings_->due = true;
  return true;
}

void WindowIcon::give(QWidget& widget) {
  if (!drawings_ || !drawings_->held) return;
  drawings_->held = false;
  drawings_->due = false;
  // The same icon again: the desktop now reads its drawings.
  widget.setWindowIcon(widget.windowIcon());
}

}  // namespace platform
