// DeviceContext.cpp: pens, brushes, lines, rectangles, text and block copies onto a QImage.
#include "platform/DeviceContext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QUtf8StringView>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/internal/DeviceScale.h"
#include "platform/internal/PixelColour.h"
#include "platform/PixelLines.h"
#include "platform/internal/SystemFont.h"

namespace platform {

namespace {

// Rows of at most this many pixels are filled pixel by pixel.
constexpr int kShortFill = 16;

// A stretch of one colour written straight into a row (a letter's stroke). Most are a few
// pixels: up to four take two two-pixel stores, the second overlapping the first when the
// stretch is shorter, with no loop to set up.
inline void FillStretch(QRgb* at, int length, QRgb p) {
  if (length > 4) {
    std::fill_n(at, length, p);
  } else if (length >= 2) {
    const std::uint64_t pair = (static_cast<std::uint64_t>(p) << 32) | p;
    std::memcpy(at, &pair, sizeof pair);
    std::memcpy(at + length - 2, &pair, sizeof pair);
  } else if (length == 1) {
    *at = p;
  }
}

// The pixels of one drawing operation, clipped to the surface, and the area it changed.
class Raster {
 public:
  explicit Raster(QImage& image)
      : bits_(image.isNull() ? nullptr : reinterpret_cast<QRgb*>(image.bits())),
        stride_(image.isNull() ? 0 : image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
        width_(image.width()),
        height_(image.height()) {}

  bool inside(int x, int y) const {
    return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(height_);
  }

  void invert(int x, int y) {
    if (!inside(x, y)) return;
    at(x, y) = inverted(at(x, y));
    touch(x, y, x + 1, y + 1);
  }
  // Pixels left..right-1 by top..bottom-1, clipped. The first row is filled pixel by pixel
  // and copied to the others as bytes, which the library copies in wide blocks: a large
  // area (the board, four times the pixels at ratio 2) costs little more than its memory.
  void fill(int left, int top, int right, int bottom, QRgb p) {
    if (!clip(left, top, right, bottom)) return;
    const int width = right - left;
    if (width <= kShortFill) {
      // A pen's stroke or a letter's: a byte copy would cost more than the pixels.
      for (int y = top; y < bottom; ++y) std::fill_n(row(y) + left, width, p);
    } else {
      QRgb* const first = row(top) + left;
      std::fill_n(first, width, p);
      const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
      for (int y = top + 1; y < bottom; ++y) std::memcpy(row(y) + left, first, bytes);
    }
    touch(left, top, right, bottom);
  }
  void invert(int left, int top, int right, int bottom) {
    if (!clip(left, top, right, bottom)) return;
    for (int y = top; y < bottom; ++y) {
      for (QRgb* p = row(y) + left; p != row(y) + right; ++p) *p = inverted(*p);
    }
    touch(left, top, right, bottom);
  }
  // A thin inverted line given as its straight stretches (walk(run) calls run(x0, y0, x1,
  // y1) for each, in order) whose ends from and to lie on the surface: the whole line does,
  // so no stretch needs clipping, and the first and last stretches bound what changed.
  template <typename Walk>
  void invertInside(Walk&& walk) {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    walk([&](int x0, int y0, int x1, int y1) {
      for (int y = y0; y <= y1; ++y) {
        QRgb* p = row(y) + x0;
        for (QRgb* end = p + (x1 - x0) + 1; p != end; ++p) *p = inverted(*p);
      }
      if (!any) {
        any = true;
        left = x0;
        top = y0;
        right = x1 + 1;
        bottom = y1 + 1;
        return;
      }
      left = std::min(left, x0);
      top = std::min(top, y0);
      right = std::max(right, x1 + 1);
      bottom = std::max(bottom, y1 + 1);
    });
    if (any) touch(left, top, right, bottom);
  }
  bool clip(int& left, int& top, int& right, int& bottom) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    return left < right && top < bottom;
  }

  QRgb* row(int y) { return bits_ + static_cast<qsizetype>(y) * stride_; }
  qsizetype stride() const { return stride_; }
  QRgb& at(int x, int y) { return row(y)[x]; }
  int width() const { return width_; }
  int height() const { return height_; }

  bool changed() const { return changed_; }
  const Rect& changedArea() const { return area_; }
  // Notes pixels written straight into the rows, left..right-1 by top..bottom-1, all inside.
  void mark(int left, int top, int right, int bottom) { touch(left, top, right, bottom); }

 private:
  // An inverted line crosses few colours (the board, the letters, the rings, and the
  // inverted board where the old and new line cross): the last answer for each is kept,
  // sixteen places picked by a hash of the colour.
  QRgb inverted(QRgb p) {
    const std::size_t slot = (p * 0x9E3779B1u) >> 28;
    if (cacheIn_[slot] != p) {
      cacheIn_[slot] = p;
      cacheOut_[slot] = InvertPixel(p);
    }
    return cacheOut_[slot];
  }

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
  static constexpr std::size_t kCacheSlots = 16;
  std::array<QRgb, kCacheSlots> cacheIn_ = {};  // all 0, whose answer fills cacheOut_
  std::array<QRgb, kCacheSlots> cacheOut_ = InvertedZeros();

  // Worked out once: every drawing operation starts a raster, most never invert.
  static const std::array<QRgb, kCacheSlots>& InvertedZeros() {
    static const std::array<QRgb, kCacheSlots> answers = [] {
      std::array<QRgb, kCacheSlots> a;
      a.fill(InvertPixel(0));
      return a;
    }();
    return answers;
  }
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
  // The w x w block with its top-left corner at (left, top).
  void addBlock(int left, int top, int w) {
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

QString TextOf(std::string_view text) {
  const auto size = static_cast<qsizetype>(text.size());
  // Puzzle files may come from older systems in Latin-1; anything that is not UTF-8 is read so.
  if (QUtf8StringView(text.data(), size).isValidUtf8()) return QString::fromUtf8(text.data(), size);
  return QString::fromLatin1(text.data(), size);
}

// One glyph run drawn once at one device pixel ratio: its advance, and the black device
// pixels of its strokes relative to the device pixel of the text's top-left corner.
struct Glyphs {
  int advance = 0;
  int ascent = 0;
  int height = 0;
  Rect ink;        // logical, relative to the text's top-left corner; empty when nothing is inked
  Rect deviceInk;  // the same in device pixels, relative to the text's top-left device pixel
  struct Run {
    int x, y, length;
  };
  std::vector<Run> runs;  // device pixels
};

// Counts the clearings of the cache below, so that what points into it knows when to forget.
unsigned glyphGeneration = 0;

// Each text is shaped and rasterised once per ratio and then copied: a board repaint puts
// the same 26 capitals down hundreds of times. The font is the platform's one font.
const Glyphs& GlyphsFor(const QString& text, double ratio) {
  static std::map<std::pair<double, QString>, Glyphs> cache;
  static const QFont font = SystemFont();
  static const QFontMetrics metrics(font);
  const auto key = std::make_pair(ratio, text);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  if (cache.size() > 4096) {  // texts other than letters are few; stay bounded
    cache.clear();
    ++glyphGeneration;
  }

  Glyphs g;
  g.advance = metrics.horizontalAdvance(text);
  g.ascent = metrics.ascent();
  g.height = metrics.height();
  // Drawn on white with room round the box for strokes that reach past it.
  const int margin = g.height;
  const DeviceScale scale{ratio};
  QImage canvas = DeviceSurface(g.advance + 2 * margin, g.height + 2 * margin, ratio, 0xFFFFFFFFu);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.drawText(QPoint(margin, margin + g.ascent), text);
  }
  const int origin = scale.edge(margin);
  int left = canvas.width(), top = canvas.height(), right = 0, bottom = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width();) {
      if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < canvas.width() && (row[x] & 0xFFFFFFu) != 0xFFFFFFu) ++x;
      g.runs.push_back(Glyphs::Run{from - origin, y - origin, x - from});
      left = std::min(left, from);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (!g.runs.empty()) {
    const Rect ink = scale.logical(left - origin, top - origin, right - origin, bottom - origin);
    g.ink = ink;
    g.deviceInk = Rect{left - origin, top - origin, right - origin, bottom - origin};
  }
  return cache.emplace(key, std::move(g)).first->second;
}

// A text of one plain ASCII character (a board letter), found without making a QString or
// searching the cache: the last ratio's answers are kept by character.
const Glyphs& GlyphsFor(std::string_view text, double ratio) {
  struct Letters {
    double ratio = 0;
    unsigned generation = 0;
    std::array<const Glyphs*, 128> glyphs{};
  };
  static Letters letters;
  if (text.size() != 1 || static_cast<unsigned char>(text[0]) >= 128) {
    return GlyphsFor(TextOf(text), ratio);
  }
  if (letters.ratio != ratio || letters.generation != glyphGeneration) {
    letters = Letters{ratio, glyphGeneration, {}};
  }
  const auto c = static_cast<unsigned char>(text[0]);
  if (letters.glyphs[c]) return *letters.glyphs[c];
  const Glyphs& g = GlyphsFor(TextOf(text), ratio);
  // Looking it up may have cleared the cache, and the answers kept before with it.
  if (letters.generation != glyphGeneration) letters = Letters{ratio, glyphGeneration, {}};
  letters.glyphs[c] = &g;
  return g;
}

}  // namespace

struct DeviceContext::Impl {
  QImage* image = nullptr;
  QImage empty;  // the surface of a context over a null bitmap
  std::function<void(const Rect&)> presented;
  std::function<void(const Rect*)> drawing;
  DeviceScale scale;

  Pen pen;
  Brush brush;
  RasterOp rop = RasterOp::CopyPen;
  BackgroundMode background = BackgroundMode::Opaque;
  Point position;
  mutable std::vector<Point> scratch;  // a wide line's walk, kept for the next one

  int logicalWidth() const { return scale.logicalSize(image->width()); }
  int logicalHeight() const { return scale.logicalSize(image->height()); }

  void present(const Raster& raster) {
    if (!raster.changed() || !presented) return;
    const Rect& a = raster.changedArea();
    Rect r;
    const int k = static_cast<int>(scale.ratio);
    if (k == scale.ratio && a.left >= 0 && a.top >= 0) {
      // A whole-number ratio, every drawing step: the same rounding in whole numbers, by
      // shifts at the ratios of 1, 2 and 4 (a division each would cost more than the rest).
      const auto over = [k, shift = std::countr_zero(static_cast<unsigned>(k))](int v) {
        return (k & (k - 1)) == 0 ? v >> shift : v / k;
      };
      r = Rect{over(a.left), over(a.top), over(a.right + k - 1), over(a.bottom + k - 1)};
      r.right = std::min(r.right, over(image->width() + k / 2));
      r.bottom = std::min(r.bottom, over(image->height() + k / 2));
    } else {
      r = scale.logical(a.left, a.top, a.right, a.bottom);
      r.right = std::min(r.right, logicalWidth());
      r.bottom = std::min(r.bottom, logicalHeight());
    }
    if (r.left < r.right && r.top < r.bottom) presented(r);
  }

  // The device walk of the logical line from a up to, but not including, b: between the
  // device pixels of the two ends, its end drawn back by what the last logical pixel's
  // extra device pixels cover, so that a pen's squares end where that pixel ends.
  bool deviceEnds(Point a, Point b, Point& from, Point& to) const {
    if (a == b) return false;
    if (scale.identity()) {
      from = a;
      to = b;
      return true;
    }
    from = Point{scale.edge(a.x), scale.edge(a.y)};
    to = Point{scale.edge(b.x), scale.edge(b.y)};
    const int back = scale.unit() - 1;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int major = std::max(std::abs(dx), std::abs(dy));
    if (back > 0 && major > back) {
      // d * back / major rounded to the nearest, halves away from zero, in whole numbers.
      const auto share = [back, major](int d) {
        const long long n = static_cast<long long>(std::abs(d)) * back;
        const int q = static_cast<int>((2 * n + major) / (2LL * major));
        return d < 0 ? -q : q;
      };
      to.x -= share(dx);
      to.y -= share(dy);
    }
    return true;
  }
  template <typename Visit>
  void walk(Point a, Point b, Visit&& visit) const {
    Point from, to;
    if (deviceEnds(a, b, from, to)) WalkLine(from, to, visit);
  }

  // The pixels a wide pen covers along one line, as runs: run(left, top, right, bottom)
  // once for each device column (row, for a steep line), each pixel in exactly one run.
  // The walk takes one pixel at each place along the major axis and moves at most one
  // across at a time, so every column the squares cover is one run: from the least to the
  // greatest minor coordinate of the walk pixels whose squares reach it.
  template <typename Run>
  void wideLineRuns(Point a, Point b, int w, int half, Run&& run) const {
    std::vector<Point>& pixels = scratch;
    pixels.clear();
    walk(a, b, [&](int x, int y) { pixels.push_back(Point{x, y}); });
    if (pixels.empty()) return;
    const bool xMajor = std::abs(pixels.back().x - pixels.front().x) >=
                        std::abs(pixels.back().y - pixels.front().y);
    const auto major = [&](const Point& p) { return xMajor ? p.x : p.y; };
    const auto minor = [&](const Point& p) { return xMajor ? p.y : p.x; };
    if (major(pixels.front()) > major(pixels.back())) std::reverse(pixels.begin(), pixels.end());
    const int first = major(pixels.front());
    const int count = static_cast<int>(pixels.size());
    for (int m = first - half; m < first + count - half + w - 1; ++m) {
      // The walk pixels at first + i whose squares reach m: m - w + 1 + half <= i + first <= m +
      // half.
      const int lo = std::max(m + half - w + 1 - first, 0);
      const int hi = std::min(m + half - first, count - 1);
      if (lo > hi) continue;
      int least = minor(pixels[static_cast<std::size_t>(lo)]);
      int most = least;
      for (int i = lo + 1; i <= hi; ++i) {
        least = std::min(least, minor(pixels[static_cast<std::size_t>(i)]));
        most = std::max(most, minor(pixels[static_cast<std::size_t>(i)]));
      }
      if (xMajor) {
        run(m, least - half, m + 1, most - half + w);
      } else {
        run(least - half, m, most - half + w, m + 1);
      }
    }
  }

  // The device walk of one line as straight stretches (WalkRuns), each from its lower to
  // its upper end.
  template <typename Run>
  void runs(Point a, Point b, Run&& run) const {
    Point from, to;
    if (deviceEnds(a, b, from, to)) WalkRuns(from, to, run);
  }

  // The lines from path[0] through each following point, each leaving out its end.
  void stroke(std::span<const Point> path) {
    if (path.size() < 2) return;
    Raster r(*image);
    const int w = scale.pen(pen.width);
    const int half = scale.edge(std::max(pen.width, 1) / 2);
    if (rop == RasterOp::CopyPen) {
      const QRgb p = ToPixel(pen.colour);
      for (std::size_t i = 1; i < path.size(); ++i) {
        Point from, to;
        if (!deviceEnds(path[i - 1], path[i], from, to)) continue;
        // The pen's squares along the whole line, in device pixels.
        const int left = std::min(from.x, to.x) - half, right = std::max(from.x, to.x) - half + w;
        const int top = std::min(from.y, to.y) - half, bottom = std::max(from.y, to.y) - half + w;
        if (left >= 0 && top >= 0 && right <= r.width() && bottom <= r.height()) {
          // All on the surface (a ring on the board): each stretch written straight into
          // its rows. The walk moves one way along each axis, so its first and last
          // stretches bound what changed, which is noted once.
          const qsizetype stride = r.stride();
          const std::uint64_t pair = (static_cast<std::uint64_t>(p) << 32) | p;
          bool any = false;
          Rect first, last;
          WalkRuns(from, to, [&](int x0, int y0, int x1, int y1) {
            const int across = x1 - x0 + w;
            QRgb* at = r.row(y0 - half) + (x0 - half);
            if (across == 2) {
              // A steep stretch under a two-pixel pen (a ring's end at ratio 2): one
              // two-pixel store a row.
              for (int y = y0; y < y1 + w; ++y, at += stride) std::memcpy(at, &pair, sizeof pair);
            } else {
              for (int y = y0; y < y1 + w; ++y, at += stride) std::fill_n(at, across, p);
            }
            last = Rect{x0, y0, x1, y1};
            if (!any) first = last;
            any = true;
          });
          if (any) {
            r.mark(std::min(first.left, last.left) - half, std::min(first.top, last.top) - half,
                   std::max(first.right, last.right) - half + w,
                   std::max(first.bottom, last.bottom) - half + w);
          }
          continue;
        }
        // Squares may overlap here: each stretch of the walk is one rectangle.
        WalkRuns(from, to, [&](int x0, int y0, int x1, int y1) {
          r.fill(x0 - half, y0 - half, x1 - half + w, y1 - half + w, p);
        });
      }
    } else if (path.size() == 2 && w == 1) {
      // One thin line never covers a pixel twice.
      Point from, to;
      if (!deviceEnds(path[0], path[1], from, to)) {
      } else if (r.inside(from.x, from.y) && r.inside(to.x, to.y)) {
        r.invertInside([&](auto&& run) { WalkRuns(from, to, run); });
      } else {
        WalkRuns(from, to,
                 [&](int x0, int y0, int x1, int y1) { r.invert(x0, y0, x1 + 1, y1 + 1); });
      }
    } else if (path.size() == 2) {
      wideLineRuns(path[0], path[1], w, half, [&](int left, int top, int right, int bottom) {
        r.invert(left, top, right, bottom);
      });
    } else {
      InvertSet set(r);
      for (std::size_t i = 1; i < path.size(); ++i) {
        walk(path[i - 1], path[i], [&](int x, int y) {
          if (w == 1) {
            set.add(x, y);
          } else {
            set.addBlock(x - half, y - half, w);
          }
        });
      }
      set.apply(r);
    }
    present(r);
  }
};

DeviceContext::DeviceContext(QImage& image, std::function<void(const Rect&)> presented,
                             std::function<void(const Rect*)> drawing)
    : DeviceContext(image, std::move(presented)) {
  impl_->drawing = std::move(drawing);
}

DeviceContext::DeviceContext(QImage& image, std::function<void(const Rect&)> presented)
    : impl_(std::make_unique<Impl>()) {
  if (!image.isNull() && image.format() != QImage::Format_RGB32) {
    image.convertTo(QImage::Format_RGB32);
  }
  impl_->image = &image;
  impl_->presented = std::move(presented);
  impl_->scale = DeviceScale::Of(image);
}

DeviceContext::DeviceContext(Bitmap& bitmap) : impl_(std::make_unique<Impl>()) {
  impl_->image = bitmap.isNull() ? &impl_->empty : bitmap.image();
  impl_->scale = DeviceScale::Of(*impl_->image);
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
  const DeviceScale& s = impl_->scale;
  Raster r(*impl_->image);
  // In device pixels: the rectangle, the width of its outline's pixels (u) and of the pen
  // (w), and how far the pen reaches before the pixel it is on (half).
  const int l = s.edge(left), t = s.edge(top), rt = s.edge(right), b = s.edge(bottom);
  const int u = s.unit();
  const int w = s.pen(impl_->pen.width);
  const int half = s.edge(std::max(impl_->pen.width, 1) / 2);
  if (impl_->drawing) {
    // Copied with the pen and the brush, every pixel of the rectangle is overwritten.
    const Rect whole{l, t, rt, b};
    impl_->drawing(impl_->rop == RasterOp::CopyPen ? &whole : nullptr);
  }
  // The outline's pixels on each side: the first and last columns and rows of the
  // rectangle, each u device pixels wide; the pen's square on each covers the bands below.
  const int lastX = std::max(l, rt - u);
  const int lastY = std::max(t, b - u);
  struct Band {
    int left, top, right, bottom;
  };
  const Band bands[] = {
      {l - half, t - half, lastX - half + w, t - half + w},          // top
      {l - half, lastY - half, lastX - half + w, lastY - half + w},  // bottom
      {l - half, t - half, l - half + w, lastY - half + w},          // left
      {lastX - half, t - half, lastX - half + w, lastY - half + w},  // right
  };
  if (impl_->rop == RasterOp::CopyPen) {
    r.fill(l + u, t + u, rt - u, b - u, ToPixel(impl_->brush.colour));
    const QRgb p = ToPixel(impl_->pen.colour);
    for (const Band& band : bands) r.fill(band.left, band.top, band.right, band.bottom, p);
  } else {
    // Outline and inside together are inverted once; a wide pen adds what it covers
    // outside the rectangle.
    r.invert(l, t, rt, b);
    InvertSet outside(r);
    for (const Band& band : bands) {
      for (int py = band.top; py < band.bottom; ++py) {
        for (int px = band.left; px < band.right; ++px) {
          if (px < l || px >= rt || py < t || py >= b) outside.add(px, py);
        }
      }
    }
    outside.apply(r);
  }
  impl_->present(r);
}

void DeviceContext::moveTo(int x, int y) { impl_->position = Point{x, y}; }

void DeviceContext::lineTo(int x, int y) {
  if (impl_->drawing) impl_->drawing(nullptr);
  const Point path[] = {impl_->position, Point{x, y}};
  impl_->position = path[1];
  impl_->stroke(path);
}

void DeviceContext::polyline(std::span<const Point> points) {
  if (impl_->drawing) impl_->drawing(nullptr);
  impl_->stroke(points);
}

void DeviceContext::drawText(std::string_view text, const Rect& r, unsigned format) {
  Impl& d = *impl_;
  if (d.drawing) d.drawing(nullptr);
  const int cl = std::max(r.left, 0);
  const int ct = std::max(r.top, 0);
  const int cr = std::min(r.right, d.logicalWidth());
  const int cb = std::min(r.bottom, d.logicalHeight());
  if (text.empty() || cl >= cr || ct >= cb) return;
  const Glyphs& g = GlyphsFor(text, d.scale.ratio);
  const int x = (format & kTextCentre) ? r.left + (r.width() - g.advance) / 2 : r.left;
  const DeviceScale& s = d.scale;
  Raster raster(*d.image);
  // Everything is cut to the clip rectangle's device pixels.
  const int clipLeft = s.edge(cl), clipTop = s.edge(ct), clipRight = s.edge(cr),
            clipBottom = s.edge(cb);
  if (d.background == BackgroundMode::Opaque) {
    raster.fill(std::max(s.edge(x), clipLeft), std::max(s.edge(r.top), clipTop),
                std::min(s.edge(x + g.advance), clipRight),
                std::min(s.edge(r.top + g.height), clipBottom), ToPixel(Rgb(255, 255, 255)));
  }
  const int ox = s.edge(x);
  const int oy = s.edge(r.top);
  const QRgb black = ToPixel(Rgb(0, 0, 0));
  const Rect& ink = g.deviceInk;
  if (!g.runs.empty() && ox + ink.left >= clipLeft && oy + ink.top >= clipTop &&
      ox + ink.right <= clipRight && oy + ink.bottom <= clipBottom && clipLeft >= 0 &&
      clipTop >= 0 && clipRight <= raster.width() && clipBottom <= raster.height()) {
    // The whole text lies inside the clip (a board letter in its cell): its strokes are
    // written straight into the rows, and the changed area noted once.
    for (const Glyphs::Run& run : g.runs) {
      QRgb* at = raster.row(oy + run.y) + ox + run.x;
      FillStretch(at, run.length, black);
    }
    raster.mark(ox + ink.left, oy + ink.top, ox + ink.right, oy + ink.bottom);
  } else {
    for (const Glyphs::Run& run : g.runs) {
      const int y = oy + run.y;
      if (y < clipTop || y >= clipBottom) continue;
      const int from = std::max(ox + run.x, clipLeft);
      const int to = std::min(ox + run.x + run.length, clipRight);
      if (from < to) raster.fill(from, y, to, y + 1, black);
    }
  }
  // What may have changed: the text's box and its strokes, within the clip.
  if (!d.presented) return;
  Rect changed{x, r.top, x + g.advance, r.top + g.height};
  if (g.ink.width() > 0) {
    changed.left = std::min(changed.left, x + g.ink.left);
    changed.top = std::min(changed.top, r.top + g.ink.top);
    changed.right = std::max(changed.right, x + g.ink.right);
    changed.bottom = std::max(changed.bottom, r.top + g.ink.bottom);
  }
  changed.left = std::max(changed.left, cl);
  changed.top = std::max(changed.top, ct);
  changed.right = std::min(changed.right, cr);
  changed.bottom = std::min(changed.bottom, cb);
  if (changed.left < changed.right && changed.top < changed.bottom) d.presented(changed);
}

void DeviceContext::blockCopy(int x, int y, int width, int height, const DeviceContext& source,
                              int sx, int sy) {
  if (width <= 0 || height <= 0) return;
  if (source.impl_->drawing) source.impl_->drawing(nullptr);
  if (impl_->drawing) impl_->drawing(nullptr);
  const Impl& from = *source.impl_;
  const Impl& to = *impl_;
  // Only source pixels on the source's surface are copied; where the block reaches past it
  // the destination keeps what it had.
  int l = std::max(sx, 0), t = std::max(sy, 0);
  int rt = std::min(sx + width, from.logicalWidth()),
      b = std::min(sy + height, from.logicalHeight());
  if (l >= rt || t >= b) return;
  // The block's destination in device pixels, then clipped to this surface. Each
  // destination pixel takes the source pixel at the same place of the block: a plain copy
  // between surfaces of one ratio, and without smoothing between two ratios.
  const int dl0 = to.scale.edge(l + x - sx), dt0 = to.scale.edge(t + y - sy);
  const int dr0 = to.scale.edge(rt + x - sx), db0 = to.scale.edge(b + y - sy);
  const int sl0 = from.scale.edge(l), st0 = from.scale.edge(t);
  const int sr0 = from.scale.edge(rt), sb0 = from.scale.edge(b);
  int dl = dl0, dt = dt0, dr = dr0, db = db0;
  Raster r(*impl_->image);
  if (!r.clip(dl, dt, dr, db)) return;
  // A copy within one picture reads through a copy of the source, so that overlapping
  // parts read the old pixels.
  QImage held;
  const QImage* src = from.image;
  if (from.image->constBits() == to.image->constBits()) {
    held = from.image->copy();
    src = &held;
  }
  const auto mapAxis = [](int device, int d0, int d1, int s0, int s1) {
    // The source pixel for destination pixel device, in [s0, s1).
    if (d1 - d0 == s1 - s0) return s0 + (device - d0);
    const long long span = d1 - d0;
    return s0 + static_cast<int>((static_cast<long long>(device - d0) * (s1 - s0)) / span);
  };
  const bool plain = (dr0 - dl0 == sr0 - sl0);
  std::vector<int> columns;
  if (!plain) {
    columns.resize(static_cast<std::size_t>(dr - dl));
    for (int X = dl; X < dr; ++X)
      columns[static_cast<std::size_t>(X - dl)] = mapAxis(X, dl0, dr0, sl0, sr0);
  }
  for (int Y = dt; Y < db; ++Y) {
    const int sy0 = mapAxis(Y, dt0, db0, st0, sb0);
    const auto* in = reinterpret_cast<const QRgb*>(src->constScanLine(sy0));
    QRgb* out = r.row(Y);
    if (plain) {
      std::memcpy(out + dl, in + sl0 + (dl - dl0),
                  static_cast<std::size_t>(dr - dl) * sizeof(QRgb));
    } else {
      for (int X = dl; X < dr; ++X) out[X] = in[columns[static_cast<std::size_t>(X - dl)]];
    }
  }
  if (impl_->presented) {
    Rect shown = to.scale.logical(dl, dt, dr, db);
    shown.right = std::min(shown.right, to.logicalWidth());
    shown.bottom = std::min(shown.bottom, to.logicalHeight());
    impl_->presented(shown);
  }
}

Colour DeviceContext::pixel(int x, int y) const {
  if (impl_->drawing) impl_->drawing(nullptr);
  const QImage& image = *impl_->image;
  if (x < 0 || y < 0 || x >= impl_->logicalWidth() || y >= impl_->logicalHeight()) return 0;
  const int dx = std::min(impl_->scale.edge(x), image.width() - 1);
  const int dy = std::min(impl_->scale.edge(y), image.height() - 1);
  return FromPixel(reinterpret_cast<const QRgb*>(image.constScanLine(dy))[dx]);
}

int DeviceContext::width() const { return impl_->logicalWidth(); }
int DeviceContext::height() const { return impl_->logicalHeight(); }
double DeviceContext::deviceRatio() const { return impl_->scale.ratio; }

}  // namespace platform
