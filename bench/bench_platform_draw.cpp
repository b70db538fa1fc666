// bench_platform_draw.cpp: the cost of the drawing steps the game repeats: a rubber-band move and a
// full board paint.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <string>

#include "platform/DeviceContext.h"

namespace {

using platform::DeviceContext;
using platform::Point;
using platform::Rect;
using platform::Rgb;

// One move of a drag: the new line drawn and the old one drawn again, both inverted, on the
// context held for the whole drag, each presented at once.
void BM_RubberBandMove(benchmark::State& state) {
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(qRgb(128, 128, 128));
  int presented = 0;
  DeviceContext dc(image, [&](const Rect&) { ++presented; });
  dc.setRasterOp(platform::RasterOp::Invert);
  const Point anchor{200, 120};
  int x = 300;
  for (auto _ : state) {
    const Point next[] = {anchor, {x + 1, 300}};
    const Point shown[] = {anchor, {x, 300}};
    dc.polyline(next);
    dc.polyline(shown);
    x = x == 500 ? 300 : x + 1;
  }
  benchmark::DoNotOptimize(presented);
}
BENCHMARK(BM_RubberBandMove);

// A whole board: the framed grey background, 225 letters and the sides of about 40 rings,
// each step on a fresh context as the paint handler does it.
void BM_BoardPaint(benchmark::State& state) {
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(qRgb(192, 192, 192));
  int presented = 0;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (auto _ : state) {
    {
      DeviceContext dc(image, [&](const Rect&) { ++presented; });
      dc.selectBrush(platform::Brush{Rgb(128, 128, 128)});
      dc.setBackgroundMode(platform::BackgroundMode::Transparent);
      dc.rectangle(180, 90, 610, 430);
      for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 15; ++column) {
          const Rect cell{184 + 28 * column, 98 + 22 * row, 212 + 28 * column, 120 + 22 * row};
          const char letter = letters[static_cast<std::size_t>(row * 15 + column) % 26];
          dc.drawText(std::string_view(&letter, 1), cell, platform::kTextCentre);
        }
      }
    }
    for (int ring = 0; ring < 40; ++ring) {
      DeviceContext dc(image, [&](const Rect&) { ++presented; });
      dc.selectPen(platform::Pen{1, Rgb(0, 255, 255)});
      const int x = 184 + 28 * (ring % 12);
      const int y = 98 + 22 * (ring % 15);
      dc.moveTo(x + 28, y);
      dc.lineTo(x + 84, y);
      dc.moveTo(x + 28, y + 15);
      dc.lineTo(x + 84, y + 15);
      dc.moveTo(x, y + 5);
      dc.lineTo(x, y + 10);
    }
  }
  benchmark::DoNotOptimize(presented);
}
BENCHMARK(BM_BoardPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // text needs the application's fonts
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
