// bench_board.cpp: a full paint of a board with 40 rings against one move of the rubber-band line.
//
// The line follows the pointer by inverting pixels on a held device context, so a move must
// cost a small fraction of repainting the board. Both are measured on the offscreen platform,
// each followed by the processing of the screen update it asked for; the ratio is printed last.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/GameState.h"
#include "model/PuzzleSession.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "resources/GameTemplates.h"
#include "ui/BoardWindow.h"
#include "ui/PuzzleApp.h"

namespace {

constexpr int kRings = 40;

struct Board {
  lexigrid::GameState state;
  std::unique_ptr<lexigrid::BoardWindow> window;
};
Board* gBoard = nullptr;

// An active puzzle: 225 letters and 40 found words, in all four directions.
void FillBoard(Board& board) {
  lexigrid::GameState& s = board.state;
  lexigrid::ClearPuzzle(s);
  for (int k = 0; k < lexigrid::kGridColumns * lexigrid::kGridRows; ++k) {
    s.letterStore->append(std::string(1, static_cast<char>('A' + k % 26)));
  }
  for (int i = 0; i < kRings; ++i) {
    const auto start = static_cast<std::int16_t>(lexigrid::kFirstCellId + (i * 5) % 180);
    s.found[static_cast<std::size_t>(i)] = lexigrid::FoundWord{
        0, start, static_cast<std::int16_t>(start + 45), static_cast<std::int16_t>(i % 4 + 1)};
  }
  s.foundCount = kRings;
  s.puzzleActive = true;
}

platform::Point CellCentre(const lexigrid::GameState& s, int column, int row) {
  std::int16_t x = 0;
  std::int16_t y = 0;
  const int id = lexigrid::kFirstCellId + column * lexigrid::kGridRows + row;
  lexigrid::CellOrigin(s.layout, static_cast<lexigrid::CellId>(id), x, y);
  return {x + lexigrid::kCellWidth / 2, y + lexigrid::kCellHeight / 2};
}

void BM_FullPaint(benchmark::State& bench) {
  lexigrid::BoardWindow& window = *gBoard->window;
  for (auto _ : bench) {
    window.invalidate();
    window.updateWindow();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMicrosecond);

void BM_RubberBandMove(benchmark::State& bench) {
  lexigrid::BoardWindow& window = *gBoard->window;
  const platform::Point press = CellCentre(gBoard->state, 7, 7);
  const platform::Point ends[2] = {{press.x + 120, press.y + 70}, {press.x - 100, press.y + 45}};
  window.dispatch(platform::Message{.msg = platform::Msg::LButtonDown, .x = press.x, .y = press.y});
  int next = 0;
  for (auto _ : bench) {
    const platform::Point& to = ends[next];
    next ^= 1;
    window.dispatch(platform::Message{.msg = platform::Msg::MouseMove, .x = to.x, .y = to.y});
    QCoreApplication::processEvents();
  }
  // Released where it was pressed: no word starts there, so nothing is found.
  window.dispatch(platform::Message{.msg = platform::Msg::LButtonUp, .x = press.x, .y = press.y});
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  platform::Application app(argc, argv, "Lexigrid");
  lexigrid::RegisterGameTemplates(app);
  app.overrideScreenSize(800, 600);
  app.setModalHook([](platform::Window& dialog) { dialog.endDialog(platform::kIdOk); });

  Board board;
  lexigrid::PuzzleApp puzzleApp(app, board.state);
  board.window = puzzleApp.InitMainWindow();
  if (!board.window->create()) return 1;
  board.window->show();
  QCoreApplication::processEvents();
  FillBoard(board);
  gBoard = &board;

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto paint = reporter.times.find("BM_FullPaint");
  const auto move = reporter.times.find("BM_RubberBandMove");
  if (paint != reporter.times.end() && move != reporter.times.end() && paint->second > 0) {
    std::printf("full paint %.1f us, rubber-band move %.1f us: a move costs %.3f of a paint\n",
                paint->second, move->second, move->second / paint->second);
  }
  board.window->destroy();
  board.window.reset();
  benchmark::Shutdown();
  return 0;
}
