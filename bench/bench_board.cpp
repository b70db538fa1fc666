// bench_board.cpp: the board's drawing steps and the game's start-up, each printed as a median.
//
// Full paints of the board with 0, 10, 40 and 100 rings, one move of the rubber-band line
// and the ring redraw of a colour change, all on the offscreen platform and each followed by
// the processing of the screen update it asked for; a move is timed both without that
// processing (the game's work: many moves share one frame) and with it. The rows at device pixel
// ratio 2 come from a second run of this program at QT_SCALE_FACTOR=2, since Qt fixes the ratio
// when it starts. Start-up is timed from outside, as whole runs of this program that stop as soon
// as the first window shows: the game's main window against a bare Qt window with one line
// of text. The summary lines at the end compare the medians with the goals.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QThread>
#include <QThreadPool>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "platform/WindowProbe.h"

extern char** environ;

namespace {

struct Board {
  lexigrid::GameState state;
  std::unique_ptr<lexigrid::BoardWindow> window;
};
Board* gBoard = nullptr;

// An active puzzle: 225 letters and rings found words, in all four directions.
void FillBoard(Board& board, int rings) {
  lexigrid::GameState& s = board.state;
  lexigrid::ClearPuzzle(s);
  for (int k = 0; k < lexigrid::kGridColumns * lexigrid::kGridRows; ++k) {
    s.letterStore->append(std::string(1, static_cast<char>('A' + k % 26)));
  }
  for (int i = 0; i < rings; ++i) {
    const auto start = static_cast<std::int16_t>(lexigrid::kFirstCellId + (i * 5) % 180);
    s.found[static_cast<std::size_t>(i)] = lexigrid::FoundWord{
        0, start, static_cast<std::int16_t>(start + 45), static_cast<std::int16_t>(i % 4 + 1)};
  }
  s.foundCount = static_cast<std::int16_t>(rings);
  s.puzzleActive = true;
}

platform::Point CellCentre(const lexigrid::GameState& s, int column, int row) {
  std::int16_t x = 0;
  std::int16_t y = 0;
  const int id = lexigrid::kFirstCellId + column * lexigrid::kGridRows + row;
  lexigrid::CellOrigin(s.layout, static_cast<lexigrid::CellId>(id), x, y);
  return {x + lexigrid::kCellWidth / 2, y + lexigrid::kCellHeight / 2};
}

// The whole board, as the desktop asks for it when a window that covered it goes away; the
// controls beside it are not part of it.
void FullPaint(benchmark::State& bench, int rings) {
  lexigrid::BoardWindow& window = *gBoard->window;
  FillBoard(*gBoard, rings);
  const platform::Rect board = platform::ToRect(gBoard->state.layout.boardFrame);
  for (auto _ : bench) {
    window.invalidate(board);
    window.updateWindow();
    QCoreApplication::processEvents();
  }
}

// The peer of a full paint: plain QPainter drawing the same board into a picture of the
// window's size at the window's ratio (the grey board in its black frame, its 225 letters in
// the same font, the 40 rings as the same polylines), with nothing of the game around it.
void PeerPaint(benchmark::State& bench, int rings) {
  lexigrid::BoardWindow& window = *gBoard->window;
  FillBoard(*gBoard, rings);
  const lexigrid::GameState& s = gBoard->state;
  const double ratio = window.widget()->devicePixelRatioF();
  QImage picture(static_cast<int>(window.clientWidth() * ratio + 0.5),
                 static_cast<int>(window.clientHeight() * ratio + 0.5), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  const lexigrid::Rect16& frame = s.layout.boardFrame;
  const QRect board(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
  // Qt at its best: its pool of drawing threads as large as it makes it by itself (the
  // game keeps it to one helper).
  const int threads = QThreadPool::globalInstance()->maxThreadCount();
  QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
  for (auto _ : bench) {
    QPainter painter(&picture);
    painter.fillRect(board, Qt::white);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawRect(board.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    for (int row = 0; row < lexigrid::kGridRows; ++row) {
      for (int column = 0; column < lexigrid::kGridColumns; ++column) {
        const QRect cell(s.layout.firstCell.left + lexigrid::kCellWidth * column,
                         s.layout.firstCell.top + lexigrid::kCellHeight * row, lexigrid::kCellWidth,
                         lexigrid::kCellHeight);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop,
                         QString(QChar('A' + (row * 15 + column) % 26)));
      }
    }
    painter.setPen(QColor(0, 255, 255));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < rings; ++i) {
      const int x = s.layout.firstCell.left + lexigrid::kCellWidth * (i % 12);
      const int y = s.layout.firstCell.top + lexigrid::kCellHeight * (i % 15);
      painter.drawPolyline(QPolygon(
          {{x + 28, y}, {x + 4, y}, {x, y + 5}, {x, y + 10}, {x + 4, y + 15}, {x + 28, y + 15}}));
      painter.drawPolyline(QPolygon({{x + 84, y},
                                     {x + 108, y},
                                     {x + 112, y + 5},
                                     {x + 112, y + 10},
                                     {x + 108, y + 15},
                                     {x + 84, y + 15}}));
      painter.drawLine(x + 28, y, x + 84, y);
      painter.drawLine(x + 28, y + 15, x + 84, y + 15);
    }
    painter.end();
    benchmark::DoNotOptimize(picture.constBits());
  }
  QThreadPool::globalInstance()->setMaxThreadCount(threads);
}

// One move of a drag: the old line taken away and the new one put down, both inverted on
// the back buffer, and the screen update that shows them. The pointer moves far more often
// than the screen shows a frame, and one update serves every move drawn between two
// frames, so the row "move" times the game's own work, the inversions, with the update it
// asked for processed outside the timing; the row "move shown" times the same move with
// its update processed inside, as if each move had a frame to itself.
void RubberBandMove(benchmark::State& bench, bool shown) {
  lexigrid::BoardWindow& window = *gBoard->window;
  FillBoard(*gBoard, 40);
  const platform::Point press = CellCentre(gBoard->state, 7, 7);
  const platform::Point ends[2] = {{press.x + 120, press.y + 70}, {press.x - 100, press.y + 45}};
  platform::Dispatch(
      window, platform::Message{.msg = platform::Msg::LButtonDown, .x = press.x, .y = press.y});
  QCoreApplication::processEvents();
  int next = 0;
  for (auto _ : bench) {
    const platform::Point& to = ends[next];
    next ^= 1;
    if (shown) {
      platform::Dispatch(window,
                         platform::Message{.msg = platform::Msg::MouseMove, .x = to.x, .y = to.y});
      QCoreApplication::processEvents();
      continue;
    }
    // Timed by hand around the move alone: pausing the benchmark's own timer costs more
    // than the move.
    const auto begin = std::chrono::steady_clock::now();
    platform::Dispatch(window,
                       platform::Message{.msg = platform::Msg::MouseMove, .x = to.x, .y = to.y});
    const auto end = std::chrono::steady_clock::now();
    bench.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    QCoreApplication::processEvents();
  }
  // Released where it was pressed: no word starts there, so nothing is found.
  platform::Dispatch(
      window, platform::Message{.msg = platform::Msg::LButtonUp, .x = press.x, .y = press.y});
}

// The right button outside a drag: every ring is drawn again in the next colour.
void RingColourChange(benchmark::State& bench) {
  lexigrid::BoardWindow& window = *gBoard->window;
  FillBoard(*gBoard, 40);
  const platform::Point at = CellCentre(gBoard->state, 3, 3);
  for (auto _ : bench) {
    platform::Dispatch(window,
                       platform::Message{.msg = platform::Msg::RButtonDown, .x = at.x, .y = at.y});
    QCoreApplication::processEvents();
  }
  bench.counters["rings"] = 40;
}

void RegisterBoardBenchmarks(const std::string& ratio) {
  for (const int rings : {0, 10, 40, 100}) {
    benchmark::RegisterBenchmark(
        ("BM_FullPaint/rings:" + std::to_string(rings) + "/r:" + ratio).c_str(),
        [rings](benchmark::State& s) { FullPaint(s, rings); })
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark(("BM_PeerPaint/rings:40/r:" + ratio).c_str(),
                               [](benchmark::State& s) { PeerPaint(s, 40); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_RubberBandMove/r:" + ratio).c_str(),
                               [](benchmark::State& s) { RubberBandMove(s, false); })
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_RubberBandMoveShown/r:" + ratio).c_str(),
                               [](benchmark::State& s) { RubberBandMove(s, true); })
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("BM_RingColourChange/rings:40/r:" + ratio).c_str(),
                               RingColourChange)
      ->Unit(benchmark::kMicrosecond);
}

// Keeps the median of each benchmark, and prints as usual.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      medians[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> medians;
};

// ---- start-up ----

// Milliseconds since the last call, on the wall clock and of the processor, for the phases of
// one start-up.
struct Phase {
  double wall, cpu;
  long peakKiB;  // the process's peak resident memory so far
  long faults;   // page faults (minor) in the phase
};

long PeakKiB() {
  long kib = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
    }
    std::fclose(f);
  }
  return kib;
}
Phase Lap() {
  static auto last = std::chrono::steady_clock::now();
  static double lastCpu = 0;
  static long lastFaults = 0;
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  const double cpu = t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto now = std::chrono::steady_clock::now();
  const Phase phase{std::chrono::duration<double, std::milli>(now - last).count(), cpu - lastCpu,
                    PeakKiB(), usage.ru_minflt - lastFaults};
  last = now;
  lastCpu = cpu;
  lastFaults = usage.ru_minflt;
  return phase;
}

// The first window on the screen, then out at once: what a player waits for. With
// --phases it says where the time went; without, it reads no clock and no memory figure, as
// the bare program reads none.
int StartGame(int argc, char** argv, bool phases) {
  const auto lap = [phases] { return phases ? Lap() : Phase{}; };
  const Phase before = lap();  // the program's loading, up to here
  platform::Application app(argc, argv, "Lexigrid");
  const Phase qt = lap();
  lexigrid::RegisterGameTemplates(app);
  app.setModalHook([](platform::Window& dialog) { dialog.endDialog(platform::kIdOk); });
  lexigrid::GameState state;
  lexigrid::PuzzleApp puzzleApp(app, state);
  std::unique_ptr<lexigrid::BoardWindow> window = puzzleApp.InitMainWindow();
  const Phase about = lap();
  if (!window->create()) return 1;
  const Phase create = lap();
  window->show();
  QCoreApplication::processEvents();
  const Phase show = lap();
  if (phases) {
    std::printf(
        "start-up phases, wall / processor ms (peak KiB after, page faults): loading %.1f (%ld, "
        "%ld), Qt %.1f / %.1f (%ld, %ld), about box %.1f / %.1f (%ld, %ld), main window built "
        "%.1f / %.1f (%ld, %ld), shown %.1f / %.1f (%ld, %ld)\n",
        before.cpu, before.peakKiB, before.faults, qt.wall, qt.cpu, qt.peakKiB, qt.faults,
        about.wall, about.cpu, about.peakKiB, about.faults, create.wall, create.cpu, create.peakKiB,
        create.faults, show.wall, show.cpu, show.peakKiB, show.faults);
  }
  std::fflush(stdout);
  std::_Exit(0);
}

int StartBare(int argc, char** argv, bool phases) {
  const auto lap = [phases] { return phases ? Lap() : Phase{}; };
  const Phase before = lap();
  QApplication qt(argc, argv);
  const Phase started = lap();
  QLabel label(QStringLiteral("Lexigrid"));
  label.show();
  QCoreApplication::processEvents();
  const Phase shown = lap();
  if (phases) {
    std::printf(
        "bare Qt phases, wall / processor ms (peak KiB after, page faults): loading %.1f (%ld, "
        "%ld), Qt %.1f / %.1f (%ld, %ld), label shown %.1f / %.1f (%ld, %ld)\n",
        before.cpu, before.peakKiB, before.faults, started.wall, started.cpu, started.peakKiB,
        started.faults, shown.wall, shown.cpu, shown.peakKiB, shown.faults);
  }
  std::fflush(stdout);
  std::_Exit(0);
}

// What one run of this program in a start-up mode cost: wall-clock and processor
// milliseconds (user and system) and its peak resident memory in KiB; wall < 0 when it failed.
struct RunCost {
  double wall = -1, cpu = 0, peakKiB = 0;
};

RunCost TimeRun(const char* self, const char* mode, const std::vector<char*>& env) {
  std::vector<char*> args = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
  RunCost cost;
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, args.data(), env.data()) != 0) return cost;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return cost;
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  cost.wall = std::chrono::duration<double, std::milli>(end - begin).count();
  cost.cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
  cost.peakKiB = static_cast<double>(usage.ru_maxrss);
  return cost;
}

// The value a share q (0 to 1) of v lies at or below: 0.5 is the median.
double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}
double Median(std::vector<double> v) { return Quantile(std::move(v), 0.5); }

// Paired runs of the game and the bare program for the start-up figures.
constexpr int kStartUpPairs = 31;

// The session bus the start-up runs talk to. A player's desktop has one; on an X server
// without one, each start of either program has D-Bus launch a helper that looks for a bus,
// which costs about a fifth of the bare program's whole start and hides the difference
// between the two. Then the runs get a bus of their own, as on a desktop.
struct SessionBus {
  std::string variable;  // "DBUS_SESSION_BUS_ADDRESS=..." for the runs; empty: as they find it
  pid_t pid = 0;         // the bus started here, stopped after the runs
  const char* kind = "the desktop's";
};

SessionBus StartSessionBus() {
  SessionBus bus;
  const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (given != nullptr && *given != '\0') return bus;
  bus.kind = "none (each start launches D-Bus's helper)";
  FILE* daemon =
      popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
  if (daemon == nullptr) return bus;
  char address[512] = {};
  long pid = 0;
  const bool read = std::fgets(address, sizeof address, daemon) != nullptr &&
                    std::fscanf(daemon, "%ld", &pid) == 1;
  pclose(daemon);
  address[std::strcspn(address, "\n")] = '\0';
  if (!read || pid <= 0 || address[0] == '\0') return bus;
  bus.variable = std::string("DBUS_SESSION_BUS_ADDRESS=") + address;
  bus.pid = static_cast<pid_t>(pid);
  bus.kind = "one started for the runs";
  return bus;
}

struct StartUpFigures {
  const char* display = "offscreen";
  double wall = 0, cpu = 0, memory = 0;  // game / bare, medians of paired runs
  double cpuLow = 0, cpuHigh = 0;        // the middle half of the pairs' processor ratios
  int pairs = 0;
  double gameCpu = 0, bareCpu = 0, gameKiB = 0, bareKiB = 0;
  const char* bus = "";
};

// Start-up on a real X server when there is one (DISPLAY set), as a player meets it, else on
// the offscreen platform; the game and the bare program alternate, so both see the same
// machine, and each pair's ratio is taken before the median.
StartUpFigures TimeStartUp(const char* self) {
  StartUpFigures f;
  const bool x11 = std::getenv("DISPLAY") != nullptr && *std::getenv("DISPLAY") != '\0';
  SessionBus bus = x11 ? StartSessionBus() : SessionBus{};
  f.bus = x11 ? bus.kind : "not used offscreen";
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "QT_SCALE_FACTOR=", 16) == 0) continue;
    if (x11 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) == 0) continue;
    env.push_back(*e);
  }
  static char xcb[] = "QT_QPA_PLATFORM=xcb";
  if (x11) {
    env.push_back(xcb);
    f.display = std::getenv("DISPLAY");
  }
  if (!bus.variable.empty()) env.push_back(bus.variable.data());
  env.push_back(nullptr);
  std::vector<double> wall, cpu, memory, gameCpu, bareCpu, gameKiB, bareKiB;
  // A machine shared with other work moves single runs by a fifth: enough pairs that the
  // median holds still, and the middle half of the ratios shown beside it.
  for (int i = 0; i < kStartUpPairs; ++i) {
    const RunCost game = TimeRun(self, "--start-game", env);
    const RunCost bare = TimeRun(self, "--start-bare", env);
    if (game.wall < 0 || bare.wall <= 0 || bare.cpu <= 0 || bare.peakKiB <= 0) continue;
    wall.push_back(game.wall / bare.wall);
    cpu.push_back(game.cpu / bare.cpu);
    memory.push_back(game.peakKiB / bare.peakKiB);
    gameCpu.push_back(game.cpu);
    bareCpu.push_back(bare.cpu);
    gameKiB.push_back(game.peakKiB);
    bareKiB.push_back(bare.peakKiB);
  }
  f.wall = Median(wall);
  f.cpu = Median(cpu);
  f.cpuLow = Quantile(cpu, 0.25);
  f.cpuHigh = Quantile(cpu, 0.75);
  f.pairs = static_cast<int>(cpu.size());
  f.memory = Median(memory);
  f.gameCpu = Median(gameCpu);
  f.bareCpu = Median(bareCpu);
  f.gameKiB = Median(gameKiB);
  f.bareKiB = Median(bareKiB);
  std::printf(
      "start-up to the shown main window on %s (session bus: %s), median of %d pairs: "
      "processor %.1f ms against bare Qt %.1f ms, %.2f times (middle half of the pairs "
      "%.2f-%.2f; goal at most 1.15); peak memory %.0f KiB against %.0f KiB, %.2f times (goal at "
      "most 1.15); wall clock %.2f times\n",
      f.display, f.bus, f.pairs, f.gameCpu, f.bareCpu, f.cpu, f.cpuLow, f.cpuHigh, f.gameKiB,
      f.bareKiB, f.memory, f.wall);
  std::fflush(stdout);
  TimeRun(self, "--start-phases", env);
  TimeRun(self, "--start-bare-phases", env);
  if (bus.pid > 0) kill(bus.pid, SIGTERM);
  return f;
}

double Find(const std::map<std::string, double>& m, const std::string& name) {
  const auto found = m.find(name);
  return found == m.end() ? 0 : found->second;
}

// The share of 2 x 2 blocks of device pixels over the six bar buttons whose four pixels are not
// all one colour: a picture enlarged from its pixels has none, one drawn at the device's own
// resolution has many.
double MixedBlockShare(const lexigrid::BoardWindow& window) {
  const QImage bar = window.widget()
                         ->grab(QRect(0, 0, 6 * 85, 57))
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
  int mixed = 0, blocks = 0;
  for (int y = 0; y + 1 < bar.height(); y += 2) {
    const auto* upper = reinterpret_cast<const QRgb*>(bar.constScanLine(y));
    const auto* lower = reinterpret_cast<const QRgb*>(bar.constScanLine(y + 1));
    for (int x = 0; x + 1 < bar.width(); x += 2) {
      ++blocks;
      const QRgb p = upper[x];
      if (upper[x + 1] != p || lower[x] != p || lower[x + 1] != p) ++mixed;
    }
  }
  return blocks > 0 ? static_cast<double>(mixed) / blocks : 0.0;
}

// What one ratio's run measured, for the summary line.
struct RatioFigures {
  double paint = 0, peer = 0, mixed = 0;
};

RatioFigures PrintRatio(const std::map<std::string, double>& m, const std::string& ratio,
                        double mixed) {
  const double paint = Find(m, "BM_FullPaint/rings:40/r:" + ratio);
  const double peer = Find(m, "BM_PeerPaint/rings:40/r:" + ratio);
  const double move = Find(m, "BM_RubberBandMove/r:" + ratio + "/manual_time");
  const double moveShown = Find(m, "BM_RubberBandMoveShown/r:" + ratio);
  const double colour = Find(m, "BM_RingColourChange/rings:40/r:" + ratio);
  std::printf(
      "r = %s: full paint with 40 rings %.1f us (goal at most %s us); rubber-band move %.2f us,"
      " %.2f%% of a paint (goal at most 1%%; its screen update apart), %.1f us with an update to "
      "itself;"
      " colour change %.2f us a ring (goal at most 3)\n",
      ratio.c_str(), paint, ratio == "1" ? "1000" : "2000", move,
      paint > 0 ? 100 * move / paint : 0.0, moveShown, colour / 40);
  std::printf("r = %s: plain QPainter drawing the same board %.1f us; the paint %.2f of it\n",
              ratio.c_str(), peer, peer > 0 ? paint / peer : 0.0);
  return RatioFigures{paint, peer, mixed};
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// The one line that holds every goal.
void PrintSummary(const RatioFigures& two, const StartUpFigures& start) {
  const double paint = two.peer > 0 ? two.paint / two.peer : 0.0;
  std::printf(
      "summary: paint at r = 2 with 40 rings %.2f of plain QPainter (goal at most 0.25, %s); "
      "button bar at r = 2 mixed 2x2 blocks %.3f (goal at least 0.12, %s); start-up on %s "
      "processor %.2f times bare Qt (goal at most 1.15, %s), peak memory %.2f times (goal at "
      "most 1.15, %s)\n",
      paint, Verdict(paint > 0 && paint <= 0.25), two.mixed, Verdict(two.mixed >= 0.12),
      start.display, start.cpu, Verdict(start.cpu > 0 && start.cpu <= 1.15), start.memory,
      Verdict(start.memory > 0 && start.memory <= 1.15));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--start-game") == 0) return StartGame(argc, argv, false);
  if (argc > 1 && std::strcmp(argv[1], "--start-phases") == 0) return StartGame(argc, argv, true);
  if (argc > 1 && std::strcmp(argv[1], "--start-bare") == 0) return StartBare(argc, argv, false);
  if (argc > 1 && std::strcmp(argv[1], "--start-bare-phases") == 0)
    return StartBare(argc, argv, true);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const bool child = std::getenv("LEXIGRID_BENCH_RATIO_RUN") != nullptr;

  // Medians of five runs unless asked otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  bool asked = false;
  for (int i = 1; i < argc; ++i) asked |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  if (!asked) {
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
  }
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());

  platform::Application app(count, args.data(), "Lexigrid");
  lexigrid::RegisterGameTemplates(app);
  app.overrideScreenSize(800, 600);
  app.setModalHook([](platform::Window& dialog) { dialog.endDialog(platform::kIdOk); });

  Board board;
  lexigrid::PuzzleApp puzzleApp(app, board.state);
  board.window = puzzleApp.InitMainWindow();
  if (!board.window->create()) return 1;
  board.window->show();
  QCoreApplication::processEvents();
  gBoard = &board;

  const std::string ratio = child ? "2" : "1";
  RegisterBoardBenchmarks(ratio);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  FillBoard(board, 0);
  const RatioFigures figures = PrintRatio(reporter.medians, ratio, MixedBlockShare(*board.window));
  std::fflush(stdout);
  board.window->destroy();
  board.window.reset();
  // The run at ratio 2 hands its figures back through a file the first run names.
  if (child) {
    if (const char* out = std::getenv("LEXIGRID_BENCH_RATIO_RUN"); *out != '\0') {
      if (FILE* f = std::fopen(out, "w")) {
        std::fprintf(f, "%.17g %.17g %.17g\n", figures.paint, figures.peer, figures.mixed);
        std::fclose(f);
      }
    }
  } else {
    // The same rows at ratio 2, then start-up.
    char results[] = "/tmp/bench_board.XXXXXX";
    const int fd = mkstemp(results);
    if (fd >= 0) close(fd);
    std::string command = "LEXIGRID_BENCH_RATIO_RUN='" + std::string(results) +
                          "' QT_SCALE_FACTOR=2 '" + std::string(argv[0]) + "'";
    for (int i = 1; i < argc; ++i) command += std::string(" '") + argv[i] + "'";
    RatioFigures two;
    if (std::system(command.c_str()) != 0) std::printf("the run at ratio 2 failed\n");
    if (FILE* f = std::fopen(results, "r")) {
      if (std::fscanf(f, "%lf %lf %lf", &two.paint, &two.peer, &two.mixed) != 3) two = {};
      std::fclose(f);
    }
    std::remove(results);
    const StartUpFigures start = TimeStartUp(argv[0]);
    PrintSummary(two, start);
  }
  benchmark::Shutdown();
  return 0;
}
