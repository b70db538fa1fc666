// WordPlacer.cpp: the backtracking search that puts every word of a puzzle on the grid.
#include "tools/maker/WordPlacer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace lexigrid::maker {

std::optional<Level> ParseLevel(std::string_view name) {
  if (name == "easy") return Level::Easy;
  if (name == "medium") return Level::Medium;
  if (name == "hard") return Level::Hard;
  return std::nullopt;
}

std::vector<Step> StepsOf(Level level) {
  switch (level) {
    case Level::Easy:
      return {kAllSteps[0], kAllSteps[2]};
    case Level::Medium:
      return {kAllSteps.begin(), kAllSteps.begin() + 4};
    case Level::Hard:
      break;
  }
  return {kAllSteps.begin(), kAllSteps.end()};
}

namespace {

// At most this many positions of one word are tried before the search backs up further.
// Few branches and many short restarts beat a deep search: a dead end near the last words
// is usually caused by a choice made early on.
constexpr std::size_t kBranching = 3;

struct Candidate {
  Placement placement;
  std::uint32_t key = 0;  // the higher, the sooner it is tried
};

struct Frame {
  std::array<Candidate, kBranching> best{};  // the kept positions, best first
  std::size_t count = 0;
  std::size_t next = 0;
  bool placed = false;
  Placement current;
  std::uint16_t written = 0;  // which letters of current filled an empty cell
};

// A random 16-bit tie-break for one position, cheaper than a fresh draw for each.
std::uint32_t Tie(std::uint64_t salt, int position) {
  std::uint64_t z = salt * (static_cast<std::uint64_t>(position) + 0x9E3779B97F4A7C15ULL);
  z ^= z >> 29;
  return static_cast<std::uint32_t>((z * 0xBF58476D1CE4E5B9ULL) >> 48);
}

// The first restarts spread the words over the grid at random, which makes a puzzle that
// does not give its words away by their crowding; the later ones pack them densely, which
// fits lists a random spread cannot.
constexpr int kSpreadRuns = 4;

// The tries one restart may take: enough to place every word with a little backing up.
long RunTries(std::size_t words) { return 20 + static_cast<long>(words) * 5 / 2; }

class Search {
 public:
  Search(const std::vector<std::string>& letters, Level level, Prng& random)
      : letters_(letters), steps_(StepsOf(level)), random_(random) {}

  PlaceOutcome run(long budget) {
    PlaceOutcome outcome;
    std::size_t bestDepth = 0;
    std::vector<std::size_t> bestOrder;
    long used = 0;
    int runs = 0;
    while (used < budget) {
      dense_ = runs++ >= kSpreadRuns;
      const long limit = std::min(RunTries(letters_.size()), budget - used);
      long tries = 0;
      std::size_t depth = 0;
      const bool done = runOnce(limit, tries, depth);
      used += tries;
      if (done) {
        outcome.complete = true;
        outcome.grid = grid_;
        outcome.placements.resize(letters_.size());
        for (std::size_t d = 0; d < order_.size(); ++d) {
          outcome.placements[order_[d]] = frames_[d].current;
        }
        return outcome;
      }
      if (depth > bestDepth || bestOrder.empty()) {
        bestDepth = depth;
        bestOrder = order_;
      }
      if (tries == 0) break;  // the first word has no position at all
    }
    outcome.unplaced.assign(bestOrder.begin() + static_cast<std::ptrdiff_t>(bestDepth),
                            bestOrder.end());
    std::sort(outcome.unplaced.begin(), outcome.unplaced.end());
    return outcome;
  }

 private:
  // One depth-first search from an empty grid; true when every word is placed. deepest is
  // the largest number of words that were on the grid at once.
  bool runOnce(long limit, long& tries, std::size_t& deepest) {
    grid_.fill(kEmpty);
    resetClosed();
    order_.resize(letters_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    random_.shuffle(order_);
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
      return letters_[a].size() > letters_[b].size();
    });
    const std::size_t count = order_.size();
    frames_.assign(count, Frame{});
    deepest = 0;
    if (count == 0) return true;
    std::size_t depth = 0;
    fillCandidates(0);
    while (tries < limit) {
      Frame& frame = frames_[depth];
      if (frame.placed) lift(frame);
      if (frame.next >= frame.count) {
        if (depth == 0) return false;  // every kept position of the first word failed
        --depth;
        continue;
      }
      put(frame, frame.best[frame.next++].placement, letters_[order_[depth]]);
      ++tries;
      ++depth;
      deepest = std::max(deepest, depth);
      if (depth == count) return true;
      fillCandidates(depth);
    }
    return false;
  }

  // Keeps the kBranching best positions of the word at depth. Spread out, they are drawn
  // at random; packed densely, they share the most letters with the grid, then lie the
  // snuggest, then come in random order.
  void fillCandidates(std::size_t depth) {
    Frame& frame = frames_[depth];
    frame.count = 0;
    frame.next = 0;
    frame.placed = false;
    const std::string& word = letters_[order_[depth]];
    const int length = static_cast<int>(word.size());
    const std::uint64_t salt = random_.next() | 1;
    for (const Step& step : steps_) {
      const int rowFirst = step.dr < 0 ? length - 1 : 0;
      const int rowLast = step.dr > 0 ? kSide - length : kSide - 1;
      const int colFirst = step.dc < 0 ? length - 1 : 0;
      const int colLast = step.dc > 0 ? kSide - length : kSide - 1;
      const int stride = step.dr * kSide + step.dc;
      for (int row = rowFirst; row <= rowLast; ++row) {
        for (int col = colFirst; col <= colLast; ++col) {
          const int first = row * kSide + col;
          std::uint32_t shared = 0;
          bool fits = true;
          for (int i = 0; i < length; ++i) {
            const char have = grid_[static_cast<std::size_t>(first + stride * i)];
            if (have == kEmpty) continue;
            if (have != word[static_cast<std::size_t>(i)]) {
              fits = false;
              break;
            }
            ++shared;
          }
          // A word lying wholly on letters already placed would be read inside another word.
          if (!fits || shared == static_cast<std::uint32_t>(length)) continue;
          const Placement p{row, col, step, length};
          const std::uint32_t tie = Tie(salt, first * 8 + static_cast<int>(&step - steps_.data()));
          if (!dense_) {
            keep(frame, {p, tie});
            continue;
          }
          std::uint32_t key = shared << 24;
          if (frame.count == kBranching && (key | 0xFFFFFFu) <= frame.best[kBranching - 1].key) {
            continue;  // cannot make the kept few: spare the finer scores
          }
          key |= snugness(p) << 16;
          key |= tie;
          keep(frame, {p, key});
        }
      }
    }
  }

  static void keep(Frame& frame, const Candidate& candidate) {
    std::size_t at = frame.count;
    if (at == kBranching) {
      if (candidate.key <= frame.best[kBranching - 1].key) return;
      --at;
    } else {
      ++frame.count;
    }
    while (at > 0 && frame.best[at - 1].key < candidate.key) {
      frame.best[at] = frame.best[at - 1];
      --at;
    }
    frame.best[at] = candidate;
  }

  // How many of the cells beside the placement's cells are off the grid or already hold
  // a letter: snug placements keep the free space in one piece for the words still to come.
  std::uint32_t snugness(const Placement& p) const {
    std::uint32_t snug = 0;
    for (int i = 0; i < p.length; ++i) snug += closed_[static_cast<std::size_t>(p.cellAt(i))];
    return std::min<std::uint32_t>(snug, 255);
  }

  // closed_[cell]: how many of its four neighbours are off the grid or hold a letter.
  void resetClosed() {
    for (int cell = 0; cell < kCells; ++cell) {
      const int row = cell / kSide;
      const int col = cell % kSide;
      closed_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(
          (row == 0) + (row == kSide - 1) + (col == 0) + (col == kSide - 1));
    }
  }

  void markNeighbours(int cell, int delta) {
    const int row = cell / kSide;
    const int col = cell % kSide;
    auto bump = [&](int at) {
      auto& count = closed_[static_cast<std::size_t>(at)];
      count = static_cast<std::uint8_t>(count + delta);
    };
    if (row > 0) bump(cell - kSide);
    if (row < kSide - 1) bump(cell + kSide);
    if (col > 0) bump(cell - 1);
    if (col < kSide - 1) bump(cell + 1);
  }

  void put(Frame& frame, const Placement& p, const std::string& word) {
    frame.current = p;
    frame.placed = true;
    frame.written = 0;
    for (int i = 0; i < p.length; ++i) {
      char& cell = grid_[static_cast<std::size_t>(p.cellAt(i))];
      if (cell == kEmpty) {
        cell = word[static_cast<std::size_t>(i)];
        markNeighbours(p.cellAt(i), 1);
        frame.written = static_cast<std::uint16_t>(frame.written | (1u << i));
      }
    }
  }

  void lift(Frame& frame) {
    for (int i = 0; i < frame.current.length; ++i) {
      if (frame.written & (1u << i)) {
        grid_[static_cast<std::size_t>(frame.current.cellAt(i))] = kEmpty;
        markNeighbours(frame.current.cellAt(i), -1);
      }
    }
    frame.placed = false;
  }

  const std::vector<std::string>& letters_;
  std::vector<Step> steps_;
  Prng& random_;
  bool dense_ = false;
  Grid grid_{};
  std::array<std::uint8_t, kCells> closed_{};
  std::vector<std::size_t> order_;
  std::vector<Frame> frames_;
};

}  // namespace

PlaceOutcome PlaceWords(const std::vector<std::string>& letters, Level level, Prng& random,
                        long budget) {
  return Search(letters, level, random).run(budget);
}

}  // namespace lexigrid::maker
