// DeviceContext.cpp: pens, brushes, lines, rectangles, text and block copies onto a QImage.
#include "platform/DeviceContext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QUtf8StringView>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/internal/PixelColour.h"
#include "platform/PixelLines.h"
#include "platform/internal/SystemFont.h"

namespace platform {

namespace {

// The pixels of one drawing operation, clipped to the surface, and the area it changed.
class Raster {
 public:
  explicit Raster(QImage& image)
      : bits_(image.isNull() ? nullptr : reinterpret_cast<QRgb*>(image.bits())),
        stride_(image.isNull() ? 0 : image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
        width_(image.width()),
        height_(image.height()) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void set(int x, int y, QRgb p) {
    if (!inside(x, y)) return;
    at(x, y) = p;
    touch(x, y, x + 1, y + 1);
  }
  void invert(int x, int y) {
    if (!inside(x, y)) return;
    at(x, y) = InvertPixel(at(x, y));
    touch(x, y, x + 1, y + 1);
  }
  // Pixels left..right-1 by top..bottom-1, clipped.
  void fill(int left, int top, int right, int bottom, QRgb p) {
    if (!clip(left, top, right, bottom)) return;
    for (int y = top; y < bottom; ++y) std::fill(row(y) + left, row(y) + right, p);
    touch(left, top, right, bottom);
  }
  void invert(int left, int top, int right, int bottom) {
    if (!clip(left, top, right, bottom)) return;
    for (int y = top; y < bottom; ++y) {
      for (QRgb* p = row(y) + left; p != row(y) + right; ++p) *p = InvertPixel(*p);
    }
    touch(left, top, right, bottom);
  }
  // The w x w square a wide pen puts on the line pixel (x, y).
  void square(int x, int y, int w, QRgb p) {
    if (w == 1) {
      set(x, y, p);
    } else {
      const int left = x - w / 2;
      const int top = y - w / 2;
      fill(left, top, left + w, top + w, p);
    }
  }

  bool clip(int& left, int& top, int& right, int& bottom) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    return left < right && top < bottom;
  }

  QRgb* row(int y) { return bits_ + static_cast<qsizetype>(y) * stride_; }
  QRgb& at(int x, int y) { return row(y)[x]; }
  int width() const { return width_; }
  int height() const { return height_; }

  bool changed() const { return changed_; }
  const Rect& changedArea() const { return area_; }

 private:
  void touch(int left, int top, int right, int bottom) {
    if (!changed_) {
      area_ = Rect{left, top, right, bottom};
      changed_ = true;
      return;
    }
    area_.left = std::min(area_.left, left);
    area_.top = std::min(area_.top, top);
    area_.right = std::max(area_.right, right);
    area_.bottom = std::max(area_.bottom, bottom);
  }

  QRgb* bits_;
  qsizetype stride_;
  int width_;
  int height_;
  bool changed_ = false;
  Rect area_;
};

// A set of surface pixels, each to be inverted once however often the pen covers it.
class InvertSet {
 public:
  explicit InvertSet(const Raster& raster) : raster_(raster) {}
  void add(int x, int y) {
    if (raster_.inside(x, y)) {
      keys_.push_back((static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32) |
                      static_cast<std::uint32_t>(x));
    }
  }
  void addSquare(int x, int y, int w) {
    int left = x - w / 2;
    int top = y - w / 2;
    int right = left + w;
    int bottom = top + w;
    if (!raster_.clip(left, top, right, bottom)) return;
    for (int py = top; py < bottom; ++py) {
      for (int px = left; px < right; ++px) add(px, py);
    }
  }
  void apply(Raster& raster) {
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    for (std::uint64_t k : keys_) {
      raster.invert(static_cast<int>(k & 0xFFFFFFFFu), static_cast<int>(k >> 32));
    }
  }

 private:
  const Raster& raster_;
  std::vector<std::uint64_t> keys_;
};

int PenWidth(const Pen& pen) { return std::max(pen.width, 1); }

QString TextOf(std::string_view text) {
  const auto size = static_cast<qsizetype>(text.size());
  // Puzzle files may come from older systems in Latin-1; anything that is not UTF-8 is read so.
  if (QUtf8StringView(text.data(), size).isValidUtf8()) return QString::fromUtf8(text.data(), size);
  return QString::fromLatin1(text.data(), size);
}

}  // namespace

struct DeviceContext::Impl {
  QImage* image = nullptr;
  QImage empty;  // the surface of a context over a null bitmap
  std::function<void(const Rect&)> presented;

  Pen pen;
  Brush brush;
  RasterOp rop = RasterOp::CopyPen;
  BackgroundMode background = BackgroundMode::Opaque;
  Point position;

  // Text is the one thing drawn through Qt. Each drawText has a painter of its own, so no
  // painter stays open on the picture between operations (the window may paint into it
  // while this context is held); the font and its metrics are kept for a run of letters.
  std::optional<QFont> font;
  std::optional<QFontMetrics> metrics;
  void present(const Raster& raster) {
    if (raster.changed() && presented) presented(raster.changedArea());
  }

  // The lines from path[0] through each following point, each leaving out its end.
  void stroke(std::span<const Point> path) {
    if (path.size() < 2) return;
    Raster r(*image);
    const int w = PenWidth(pen);
    if (rop == RasterOp::CopyPen) {
      const QRgb p = ToPixel(pen.colour);
      for (std::size_t i = 1; i < path.size(); ++i) {
        WalkLine(path[i - 1], path[i], [&](int x, int y) { r.square(x, y, w, p); });
      }
    } else if (path.size() == 2 && w == 1) {
      // One thin line never covers a pixel twice.
      WalkLine(path[0], path[1], [&](int x, int y) { r.invert(x, y); });
    } else {
      InvertSet set(r);
      for (std::size_t i = 1; i < path.size(); ++i) {
        WalkLine(path[i - 1], path[i], [&](int x, int y) {
          if (w == 1) {
            set.add(x, y);
          } else {
            set.addSquare(x, y, w);
          }
        });
      }
      set.apply(r);
    }
    present(r);
  }
};

DeviceContext::DeviceContext(QImage& image, std::function<void(const Rect&)> presented)
    : impl_(std::make_unique<Impl>()) {
  if (!image.isNull() && image.format() != QImage::Format_RGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
  impl_->image = &image;
  impl_->presented = std::move(presented);
}

DeviceContext::DeviceContext(Bitmap& bitmap) : impl_(std::make_unique<Impl>()) {
  impl_->image = bitmap.isNull() ? &impl_->empty : bitmap.image();
}

DeviceContext::~DeviceContext() = default;

DeviceContext::DeviceContext(DeviceContext&& other) noexcept = default;

Pen DeviceContext::selectPen(const Pen& pen) { return std::exchange(impl_->pen, pen); }
Brush DeviceContext::selectBrush(const Brush& brush) { return std::exchange(impl_->brush, brush); }
RasterOp DeviceContext::setRasterOp(RasterOp op) { return std::exchange(impl_->rop, op); }
BackgroundMode DeviceContext::setBackgroundMode(BackgroundMode mode) {
  return std::exchange(impl_->background, mode);
}

void DeviceContext::rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return;
  Raster r(*impl_->image);
  const int w = PenWidth(impl_->pen);
  // Calls edge(x, y) for each pixel of the outline, each once.
  auto forEachEdgePixel = [&](auto&& edge) {
    for (int x = left; x < right; ++x) {
      edge(x, top);
      if (bottom - 1 > top) edge(x, bottom - 1);
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
      edge(left, y);
      if (right - 1 > left) edge(right - 1, y);
    }
  };
  if (impl_->rop == RasterOp::CopyPen) {
    r.fill(left + 1, top + 1, right - 1, bottom - 1, ToPixel(impl_->brush.colour));
    const QRgb p = ToPixel(impl_->pen.colour);
    if (w == 1) {
      forEachEdgePixel([&](int x, int y) { r.set(x, y, p); });
    } else {
      forEachEdgePixel([&](int x, int y) { r.square(x, y, w, p); });
    }
  } else {
    // Outline and inside together are inverted once; a wide pen adds what it covers
    // outside the rectangle.
    r.invert(left, top, right, bottom);
    if (w > 1) {
      InvertSet outside(r);
      forEachEdgePixel([&](int x, int y) {
        const int sl = x - w / 2;
        const int st = y - w / 2;
        for (int py = st; py < st + w; ++py) {
          for (int px = sl; px < sl + w; ++px) {
            if (px < left || px >= right || py < top || py >= bottom) outside.add(px, py);
          }
        }
      });
      outside.apply(r);
    }
  }
  impl_->present(r);
}

void DeviceContext::moveTo(int x, int y) { impl_->position = Point{x, y}; }

void DeviceContext::lineTo(int x, int y) {
  const Point path[] = {impl_->position, Point{x, y}};
  impl_->position = path[1];
  impl_->stroke(path);
}

void DeviceContext::polyline(std::span<const Point> points) { impl_->stroke(points); }

void DeviceContext::drawText(std::string_view text, const Rect& r, unsigned format) {
  Impl& d = *impl_;
  const int cl = std::max(r.left, 0);
  const int ct = std::max(r.top, 0);
  const int cr = std::min(r.right, d.image->width());
  const int cb = std::min(r.bottom, d.image->height());
  if (text.empty() || cl >= cr || ct >= cb) return;
  if (!d.font) {
    d.font = SystemFont();
    d.metrics.emplace(*d.font);
  }
  const QString s = TextOf(text);
  const int advance = d.metrics->horizontalAdvance(s);
  const int x = (format & kTextCentre) ? r.left + (r.width() - advance) / 2 : r.left;
  const int baseline = r.top + d.metrics->ascent();
  const QRect clip(cl, ct, cr - cl, cb - ct);
  const QRect box(x, r.top, advance, d.metrics->height());
  {
    QPainter painter(d.image);
    painter.setFont(*d.font);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(clip);
    if (d.background == BackgroundMode::Opaque) painter.fillRect(box, Qt::white);
    painter.drawText(QPoint(x, baseline), s);
  }
  // Strokes may reach a pixel past the advance box (bold glyphs, accents).
  const QRect ink = d.metrics->boundingRect(s).translated(x, baseline).adjusted(-1, -1, 1, 1);
  const QRect changed = box.united(ink).intersected(clip);
  if (!changed.isEmpty() && d.presented) {
    d.presented(Rect{changed.left(), changed.top(), changed.left() + changed.width(),
                     changed.top() + changed.height()});
  }
}

void DeviceContext::blockCopy(int x, int y, int width, int height, const DeviceContext& source,
                              int sx, int sy) {
  if (width <= 0 || height <= 0) return;
  const QImage& from = *source.impl_->image;
  // Only source pixels on the source's surface are copied; where the block reaches past it
  // the destination keeps what it had.
  int l = sx, t = sy, rt = sx + width, b = sy + height;
  l = std::max(l, 0);
  t = std::max(t, 0);
  rt = std::min(rt, from.width());
  b = std::min(b, from.height());
  if (l >= rt || t >= b) return;
  // The block's destination, then clipped to this surface; the source corner follows.
  const int shiftX = x - sx;
  const int shiftY = y - sy;
  int dl = l + shiftX, dt = t + shiftY, dr = rt + shiftX, db = b + shiftY;
  Raster r(*impl_->image);
  if (!r.clip(dl, dt, dr, db)) return;
  // A copy within one picture reads through a copy of the block, so that overlapping parts
  // read the old pixels.
  QImage held;
  const QImage* src = &from;
  int readLeft = dl - shiftX, readTop = dt - shiftY;
  if (from.constBits() == impl_->image->constBits()) {
    held = from.copy(readLeft, readTop, dr - dl, db - dt);
    src = &held;
    readLeft = 0;
    readTop = 0;
  }
  const auto rowBytes = static_cast<std::size_t>(dr - dl) * sizeof(QRgb);
  for (int row = 0; row < db - dt; ++row) {
    const auto* in = reinterpret_cast<const QRgb*>(src->constScanLine(readTop + row)) + readLeft;
    std::memcpy(r.row(dt + row) + dl, in, rowBytes);
  }
  if (impl_->presented) impl_->presented(Rect{dl, dt, dr, db});
}

Colour DeviceContext::pixel(int x, int y) const {
  const QImage& image = *impl_->image;
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0;
  return FromPixel(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

int DeviceContext::width() const { return impl_->image->width(); }
int DeviceContext::height() const { return impl_->image->height(); }

}  // namespace platform
