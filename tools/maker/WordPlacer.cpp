// WordPlacer.cpp: the backtracking search that puts every word of a puzzle on the grid.
#include "tools/maker/WordPlacer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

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

// A search still kHopelessShort or more words short of the end once it has spent its
// limits' hopelessAfter tries gives up.
constexpr std::size_t kHopelessShort = 4;

// The random part of a dense key: up to about one step of snugness (see fillCandidates).
// More lets restarts wander from the snuggest packing and fails more of the tightest lists.
constexpr std::uint32_t kJitter = 16;

// The tries one restart may take: enough to place every word with a little backing up.
long RunTries(std::size_t words) { return 10 + static_cast<long>(words) * 3 / 2; }

// One bit per grid cell (row by row). Bits past the last cell may hold junk after a shift
// toward them; every mask that decides anything is cut by a mask of real start cells.
struct Cells {
  std::array<std::uint64_t, 4> w{};

  Cells& operator&=(const Cells& o) {
    for (std::size_t i = 0; i < 4; ++i) w[i] &= o.w[i];
    return *this;
  }
  friend Cells operator&(Cells a, const Cells& b) { return a &= b; }
  friend Cells operator|(Cells a, const Cells& b) {
    for (std::size_t i = 0; i < 4; ++i) a.w[i] |= b.w[i];
    return a;
  }
  friend Cells operator^(Cells a, const Cells& b) {
    for (std::size_t i = 0; i < 4; ++i) a.w[i] ^= b.w[i];
    return a;
  }
  Cells without(const Cells& o) const {
    Cells r = *this;
    for (std::size_t i = 0; i < 4; ++i) r.w[i] &= ~o.w[i];
    return r;
  }
  bool any() const { return (w[0] | w[1] | w[2] | w[3]) != 0; }
  void set(int cell) { w[static_cast<std::size_t>(cell) >> 6] |= std::uint64_t{1} << (cell & 63); }
  void reset(int cell) {
    w[static_cast<std::size_t>(cell) >> 6] &= ~(std::uint64_t{1} << (cell & 63));
  }
  // The first set cell from cell on, or kCells when none.
  int next(int cell) const {
    for (int word = cell >> 6; word < 4; ++word) {
      std::uint64_t bits = w[static_cast<std::size_t>(word)];
      if (word == cell >> 6) bits &= ~std::uint64_t{0} << (cell & 63);
      if (bits != 0) return word * 64 + std::countr_zero(bits);
    }
    return kCells;
  }

  // Bit c of the result is bit c + by of this mask (by may be negative).
  Cells shifted(int by) const {
    Cells r;
    if (by >= 0) {
      const std::size_t q = static_cast<std::size_t>(by) >> 6;
      const unsigned b = static_cast<unsigned>(by) & 63u;
      for (std::size_t i = 0; i + q < 4; ++i) {
        const std::uint64_t lo = w[i + q];
        const std::uint64_t hi = i + q + 1 < 4 ? w[i + q + 1] : 0;
        r.w[i] = b ? (lo >> b) | (hi << (64 - b)) : lo;
      }
    } else {
      const std::size_t q = static_cast<std::size_t>(-by) >> 6;
      const unsigned b = static_cast<unsigned>(-by) & 63u;
      for (std::size_t i = q; i < 4; ++i) {
        const std::uint64_t hi = w[i - q];
        const std::uint64_t lo = i > q ? w[i - q - 1] : 0;
        r.w[i] = b ? (hi << b) | (lo >> (64 - b)) : hi;
      }
    }
    return r;
  }
};

// Searches side by side, each with a generator of its own, number their restarts in one
// sequence, taking turns: restart r of lane k is number r * lanes + k. The outcome is that of
// the lowest number that places every word, whichever lane gets there first in time, so it
// is the same on every machine; a lane stops once its next number is above the best so far.
struct Race {
  explicit Race(long count) : lanes(count) {}
  const long lanes;
  std::atomic<long> best{std::numeric_limits<long>::max()};
};

class Search {
 public:
  Search(const std::vector<std::string>& letters, Level level, Prng& random, SearchStop& stop)
      : letters_(letters), steps_(StepsOf(level)), random_(random), stop_(stop) {
    for (const std::string& word : letters) longest_ = std::max(longest_, word.size());
  }

  // Called once, between two restarts, with the work spent, the tries spent and the restarts
  // begun, when the search has spent after work units: the moment to start the helpers.
  void onSlow(long after, std::function<void(long, long, int)> call) {
    slowAfter_ = after;
    onSlow_ = std::move(call);
  }

  // Makes this search lane lane of race, its first restart counted as restart firstRun.
  void joinRace(Race& race, long lane, long firstRun) {
    race_ = &race;
    lane_ = lane;
    firstRun_ = firstRun;
  }
  // The race number of the restart that placed every word (complete outcomes only).
  long won() const { return won_; }
  // The race number of the restart the search was in when stop came due.
  long reached() const { return reached_; }

  PlaceOutcome run(const PlaceLimits& limits) {
    const long budget = limits.budget;
    workLimit_ = limits.work;
    PlaceOutcome outcome;
    std::size_t bestDepth = 0;
    std::vector<std::size_t> bestOrder;
    long used = 0;
    int runs = 0;
    while (used < budget && work_ < workLimit_) {
      if (onSlow_ && work_ >= slowAfter_) std::exchange(onSlow_, nullptr)(work_, used, runs);
      // Once another lane placed every word in an earlier restart, this one cannot win.
      if (race_ && numberOf(runs) > race_->best.load(std::memory_order_relaxed)) break;
      reached_ = race_ ? numberOf(runs) : 0;
      dense_ = runs++ >= kSpreadRuns;
      const long limit = std::min(RunTries(letters_.size()), budget - used);
      long tries = 0;
      std::size_t depth = 0;
      const bool done = runOnce(limit, tries, depth);
      used += tries;
      outcome.tried = used;
      outcome.work = work_;
      if (done) {
        if (race_) {
          won_ = reached_;
          long best = race_->best.load(std::memory_order_relaxed);
          while (won_ < best && !race_->best.compare_exchange_weak(best, won_)) {
          }
        }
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
      if (stop_.due()) {
        outcome.stopped = true;
        break;
      }
      if (tries == 0) break;  // the first word has no position at all
      // A list still several words short after a good part of the budget will not fit:
      // the searches for lists that do fit come within a word or two of the end at once.
      const bool long_ = used >= limits.hopelessAfter || work_ >= limits.hopelessWork;
      if (long_ && bestDepth + kHopelessShort <= letters_.size()) break;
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
    uses_.fill(0);
    emptyCells_ = Cells{};
    for (int cell = 0; cell < kCells; ++cell) emptyCells_.set(cell);
    resetShifted();
    for (auto& cells : letterCells_) cells = Cells{};
    if (starts_.empty()) makeStarts();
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
    while (tries < limit && work_ < workLimit_ && !stop_.due()) {
      Frame& frame = frames_[depth];
      if (frame.placed) lift(frame);
      if (frame.next >= frame.count) {
        if (depth == 0) return false;  // every kept position of the first word failed
        --depth;
        continue;
      }
      const Placement& next = frame.best[frame.next++].placement;
      // A repair below may have moved a word since these positions were kept.
      if (!fitsNow(next, letters_[order_[depth]])) continue;
      put(frame, next, letters_[order_[depth]]);
      ++tries;
      ++depth;
      deepest = std::max(deepest, depth);
      if (depth == count) return true;
      chooseAndFill(depth);
      while (dense_ && frames_[depth].count == 0 && repair(depth, tries)) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (depth == count) return true;
        chooseAndFill(depth);
      }
    }
    return false;
  }

  // The word at depth fits nowhere: tries to make room for it by moving one word already
  // placed, the latest first; for the last two words that word may in turn move a second
  // one to make room, and for the last word the second a third. True when all now lie on
  // the grid, the word at depth placed in its frame; otherwise the grid is as it was. Near
  // the end a dead end is mostly one word short, and moving a few words costs far less than
  // packing all again.
  bool repair(std::size_t depth, long& tries) {
    Frame& stuck = frames_[depth];
    const std::size_t left = order_.size() - depth;
    const bool done = makeRoom(depth, depth, left == 1 ? 3 : left == 2 ? 2 : 1, tries);
    if (!done) {
      stuck.count = 0;
      stuck.next = 0;
    }
    return done;
  }

  // Puts the word of frame target, lifted, on the grid by moving one of the words placed
  // in frames below top other than target, which in turn may make room the same way while
  // levels allow. True when done; otherwise the grid is as it was.
  bool makeRoom(std::size_t target, std::size_t top, int levels, long& tries) {
    const std::string& word = letters_[order_[target]];
    Frame& stuck = frames_[target];
    const std::vector<bool> blocking = blockers(word, target, top);
    ++tries;
    for (std::size_t d = top; d-- > 0;) {
      Frame& moved = frames_[d];
      if (!blocking[d]) continue;
      if (stop_.due()) return false;  // the grid is as it was
      const std::string& movedWord = letters_[order_[d]];
      const Placement old = moved.current;
      lift(moved);
      Frame room;
      fillCandidates(room, word);
      ++tries;
      for (std::size_t c = 0; c < room.count; ++c) {
        put(stuck, room.best[c].placement, word);
        Frame again;
        fillCandidates(again, movedWord);
        ++tries;
        if (again.count > 0) {
          put(moved, again.best[0].placement, movedWord);
          if (target == top) {
            stuck.best = room.best;
            stuck.count = room.count;
            stuck.next = c + 1;
          }
          return true;
        }
        if (levels > 1 && makeRoom(d, top, levels - 1, tries)) {
          if (target == top) {
            stuck.best = room.best;
            stuck.count = room.count;
            stuck.next = c + 1;
          }
          return true;
        }
        lift(stuck);
      }
      put(moved, old, movedWord);
    }
    return false;
  }

  // blocking[d]: whether the word placed in frame d (below top, not target) alone stands in
  // the way of word at some position, so that lifting it would let word lie there.
  std::vector<bool> blockers(const std::string& word, std::size_t target, std::size_t top) {
    work_ += static_cast<long>(steps_.size() * word.size());
    std::array<std::int16_t, kCells> owner;
    owner.fill(-1);
    for (std::size_t d = 0; d < top; ++d) {
      const Frame& frame = frames_[d];
      if (!frame.placed || d == target) continue;
      for (int i = 0; i < frame.current.length; ++i) {
        const auto at = static_cast<std::size_t>(frame.current.cellAt(i));
        if (uses_[at] == 1) owner[at] = static_cast<std::int16_t>(d);
      }
    }
    std::vector<bool> blocking(frames_.size(), false);
    const int length = static_cast<int>(word.size());
    for (std::size_t s = 0; s < steps_.size(); ++s) {
      const int stride = steps_[s].dr * kSide + steps_[s].dc;
      const Cells& starts = starts_[s][static_cast<std::size_t>(length)];
      for (int first = starts.next(0); first < kCells; first = starts.next(first + 1)) {
        int by = -1;  // the one frame in the way so far, or -2 when none can clear it
        for (int i = 0; i < length && by != -2; ++i) {
          const auto at = static_cast<std::size_t>(first + stride * i);
          if (grid_[at] == kEmpty || grid_[at] == word[static_cast<std::size_t>(i)]) continue;
          by = owner[at] < 0 || (by >= 0 && by != owner[at]) ? -2 : owner[at];
        }
        if (by >= 0) blocking[static_cast<std::size_t>(by)] = true;
      }
    }
    return blocking;
  }

  long numberOf(int run) const { return (firstRun_ + run) * race_->lanes + lane_; }

  // True when every letter of word matches or lands on an empty cell at p.
  bool fitsNow(const Placement& p, const std::string& word) const {
    for (int i = 0; i < p.length; ++i) {
      const char have = grid_[static_cast<std::size_t>(p.cellAt(i))];
      if (have != kEmpty && have != word[static_cast<std::size_t>(i)]) return false;
    }
    return true;
  }

  // Puts at depth the word to place next and keeps its best positions. Spread out, that is
  // the next word of the order (longest first). Packed densely, it is the remaining word
  // that can share the most letters with the grid, the longest on a tie; a word that fits
  // nowhere is taken at once, so a dead end shows before more words are placed in vain.
  void chooseAndFill(std::size_t depth) {
    if (dense_) {
      std::size_t chosen = depth;
      int most = -1;
      for (std::size_t j = depth; j < order_.size(); ++j) {
        const std::string& word = letters_[order_[j]];
        const int shared = mostShared(word);
        if (shared < 0) {
          chosen = j;
          break;
        }
        if (shared > most) {
          most = shared;
          chosen = j;
          if (most + 1 == static_cast<int>(word.size())) break;  // none can share more
        }
      }
      // Moving the chosen word forward keeps the rest in their order.
      std::rotate(order_.begin() + static_cast<std::ptrdiff_t>(depth),
                  order_.begin() + static_cast<std::ptrdiff_t>(chosen),
                  order_.begin() + static_cast<std::ptrdiff_t>(chosen) + 1);
    }
    fillCandidates(depth);
  }

  // starts_[s][length]: the cells from which a word of that length fits on the grid along
  // steps_[s].
  void makeStarts() {
    starts_.assign(steps_.size(), std::vector<Cells>(kSide + 1));
    for (std::size_t s = 0; s < steps_.size(); ++s) {
      for (int length = 1; length <= kSide; ++length) {
        for (int cell = 0; cell < kCells; ++cell) {
          const Placement p{cell / kSide, cell % kSide, steps_[s], length};
          if (FitsOnGrid(p)) starts_[s][static_cast<std::size_t>(length)].set(cell);
        }
      }
    }
  }

  // The most letters word shares with the grid at any position it fits (not lying wholly
  // on placed letters), or -1 when it fits nowhere.
  int mostShared(const std::string& word) {
    work_ += static_cast<long>(steps_.size() * word.size());
    // Three bits count up to seven shared letters, all a word of up to eight letters can
    // share without lying wholly on placed ones.
    return word.size() <= 8 ? mostSharedCounting<3>(word) : mostSharedCounting<4>(word);
  }

  template <std::size_t Bits>
  int mostSharedCounting(const std::string& word) const {
    const int length = static_cast<int>(word.size());
    int most = -1;
    for (std::size_t s = 0; s < steps_.size(); ++s) {
      Cells fit = starts_[s][static_cast<std::size_t>(length)];
      Cells all = fit;
      std::array<Cells, Bits> count{};  // bit-sliced count of shared letters at each start
      for (int i = 0; i < length && fit.any(); ++i) {
        const Cells& same =
            letterCells_[static_cast<std::size_t>(word[static_cast<std::size_t>(i)] - 'A')];
        if (!same.any()) {
          fit &= shifted_[s][static_cast<std::size_t>(i)][kEmptySlot];
          all = Cells{};
          continue;
        }
        const auto& slots = shifted_[s][static_cast<std::size_t>(i)];
        const Cells& here =
            slots[static_cast<std::size_t>(word[static_cast<std::size_t>(i)] - 'A')];
        fit &= here | slots[kEmptySlot];
        all &= here;
        Cells carry = here;
        for (auto& bit : count) {
          const Cells next = bit & carry;
          bit = bit ^ carry;
          carry = next;
        }
      }
      fit = fit.without(all);
      if (!fit.any()) continue;
      int value = 0;
      Cells at = fit;
      for (std::size_t b = Bits; b-- > 0;) {
        const Cells with = at & count[b];
        if (with.any()) {
          at = with;
          value |= 1 << b;
        }
      }
      most = std::max(most, value);
    }
    return most;
  }

  // Keeps the kBranching best positions of the word at depth. Spread out, they are drawn
  // at random; packed densely, they share the most letters with the grid, then lie the
  // snuggest, then come in random order.
  void fillCandidates(std::size_t depth) {
    fillCandidates(frames_[depth], letters_[order_[depth]]);
  }

  void fillCandidates(Frame& frame, const std::string& word) {
    work_ += static_cast<long>(steps_.size() * word.size());
    frame.count = 0;
    frame.next = 0;
    frame.placed = false;
    const int length = static_cast<int>(word.size());
    const std::uint64_t salt = random_.next() | 1;
    for (std::size_t s = 0; s < steps_.size(); ++s) {
      const Step& step = steps_[s];
      const int stride = step.dr * kSide + step.dc;
      Cells open = starts_[s][static_cast<std::size_t>(length)];
      for (int i = 0; i < length && open.any(); ++i) {
        const auto& slots = shifted_[s][static_cast<std::size_t>(i)];
        open &= slots[static_cast<std::size_t>(word[static_cast<std::size_t>(i)] - 'A')] |
                slots[kEmptySlot];
      }
      for (int at = open.next(0); at < kCells; at = open.next(at + 1)) {
        {
          const int first = at;
          const int row = first / kSide;
          const int col = first % kSide;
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
          // Shared letters count most, then snugness; the random part of the key both
          // breaks ties and lets a slightly less snug position win, so that restarts
          // explore different packings instead of repeating one.
          std::uint32_t key = shared << 16;
          if (frame.count == kBranching && (key | 0xFFFFu) <= frame.best[kBranching - 1].key) {
            continue;  // cannot make the kept few: spare the finer scores
          }
          key += (snugness(p) << 8) + (tie % kJitter) * 4 + (tie & 0xFFu);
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

  void resetShifted() {
    shifted_.resize(steps_.size());
    for (std::size_t s = 0; s < steps_.size(); ++s) {
      const int stride = steps_[s].dr * kSide + steps_[s].dc;
      for (std::size_t i = 0; i < longest_; ++i) {
        for (auto& cells : shifted_[s][i]) cells = Cells{};
        shifted_[s][i][kEmptySlot] = emptyCells_.shifted(stride * static_cast<int>(i));
      }
    }
  }

  // Cell at now holds letter (filled) or is empty again (not filled).
  void markShifted(int at, std::size_t letter, bool filled) {
    for (std::size_t s = 0; s < steps_.size(); ++s) {
      const int stride = steps_[s].dr * kSide + steps_[s].dc;
      for (std::size_t i = 0; i < longest_; ++i) {
        const int bit = at - stride * static_cast<int>(i);
        if (bit < 0 || bit >= 256) continue;
        auto& slots = shifted_[s][i];
        if (filled) {
          slots[letter].set(bit);
          slots[kEmptySlot].reset(bit);
        } else {
          slots[letter].reset(bit);
          slots[kEmptySlot].set(bit);
        }
      }
    }
  }

  // A cell holds its letter while at least one placed word covers it.
  void put(Frame& frame, const Placement& p, const std::string& word) {
    work_ += static_cast<long>(steps_.size() * word.size() / 2);
    frame.current = p;
    frame.placed = true;
    for (int i = 0; i < p.length; ++i) {
      const int at = p.cellAt(i);
      char& cell = grid_[static_cast<std::size_t>(at)];
      if (uses_[static_cast<std::size_t>(at)]++ == 0) {
        cell = word[static_cast<std::size_t>(i)];
        emptyCells_.reset(at);
        markShifted(at, static_cast<std::size_t>(cell - 'A'), true);
        letterCells_[static_cast<std::size_t>(cell - 'A')].set(at);
        markNeighbours(at, 1);
      }
    }
  }

  void lift(Frame& frame) {
    work_ += static_cast<long>(steps_.size()) * frame.current.length / 2;
    for (int i = 0; i < frame.current.length; ++i) {
      const int at = frame.current.cellAt(i);
      if (--uses_[static_cast<std::size_t>(at)] == 0) {
        char& cell = grid_[static_cast<std::size_t>(at)];
        letterCells_[static_cast<std::size_t>(cell - 'A')].reset(at);
        emptyCells_.set(at);
        markShifted(at, static_cast<std::size_t>(cell - 'A'), false);
        cell = kEmpty;
        markNeighbours(at, -1);
      }
    }
    frame.placed = false;
  }

  const std::vector<std::string>& letters_;
  std::vector<Step> steps_;
  Prng& random_;
  SearchStop& stop_;
  // What the search has read: one unit per direction and letter each time a word's positions
  // are read, and half that for each word put down or lifted, which is where its time goes, so
  // that a limit in work is close to a limit in time.
  long work_ = 0;
  long workLimit_ = 0;
  long slowAfter_ = 0;
  std::function<void(long, long, int)> onSlow_;
  Race* race_ = nullptr;
  long lane_ = 0;
  long firstRun_ = 0;
  long won_ = 0;
  long reached_ = 0;
  bool dense_ = false;
  std::size_t longest_ = 0;  // letters in the longest word
  Cells emptyCells_;
  // shifted_[s][i][letter]: letterCells_[letter] shifted by i steps along steps_[s], so that
  // bit c says whether the i-th cell from c holds that letter; slot kEmptySlot the same for
  // emptyCells_. Kept up to date cell by cell instead of shifting the masks for every word,
  // and only for the shifts up to the longest word's length, since none reaches further.
  static constexpr std::size_t kEmptySlot = 26;
  std::vector<std::array<std::array<Cells, 27>, kSide>> shifted_;
  std::array<Cells, 26> letterCells_{};
  std::vector<std::vector<Cells>> starts_;

  Grid grid_{};
  std::array<std::uint8_t, kCells> uses_{};  // how many placed words cover each cell
  std::array<std::uint8_t, kCells> closed_{};
  std::vector<std::size_t> order_;
  std::vector<Frame> frames_;
};

}  // namespace

PlaceOutcome PlaceWords(const std::vector<std::string>& letters, Level level, Prng& random,
                        const PlaceLimits& limits, SearchStop& stop) {
  Search search(letters, level, random, stop);
  if (limits.helpers <= 0) return search.run(limits);

  // One search beside the first, on a thread of its own.
  struct Helper {
    Prng random;
    SearchStop stop;
    PlaceOutcome outcome;
    long won = 0;
    long reached = 0;
    std::jthread thread;
  };
  // Every lane runs on every machine, however many cores it has: a missing one might have
  // placed the words in a lower-numbered restart than those that ran.
  Race race(limits.helpers + 1);
  search.joinRace(race, 0, 0);
  std::vector<std::unique_ptr<Helper>> started;
  long missingFrom = std::numeric_limits<long>::max();  // the lowest number a missing lane had
  long workBefore = 0;   // what the first search had spent when the helpers started
  long triedBefore = 0;
  // Drawn from a copy, so that the first search draws what it draws without helpers.
  Prng seeds = random;
  search.onSlow(limits.helpAfter, [&](long spent, long tried, int runs) {
    workBefore = spent;
    triedBefore = tried;
    PlaceLimits rest = limits;
    rest.helpers = 0;
    rest.work = limits.work - spent;
    for (int k = 1; k <= limits.helpers; ++k) {
      auto helper = std::make_unique<Helper>(Helper{Prng(seeds.next()), stop, {}, 0, 0, {}});
      try {
        helper->thread = std::jthread([&letters, level, rest, &race, k, runs, h = helper.get()] {
          Search lane(letters, level, h->random, h->stop);
          lane.joinRace(race, k, runs);
          h->outcome = lane.run(rest);
          h->won = lane.won();
          h->reached = lane.reached();
        });
      } catch (const std::system_error&) {
        missingFrom = runs * race.lanes + k;  // no thread to spare: this lane and the later
        break;                                // ones are missing
      }
      started.push_back(std::move(helper));
    }
  });
  PlaceOutcome outcome = search.run(limits);
  for (const auto& helper : started) helper->thread.join();

  // The lowest-numbered restart that placed every word wins, unless a lane stopped early
  // might have placed them in a lower one.
  PlaceOutcome* winner = outcome.complete ? &outcome : nullptr;
  long best = outcome.complete ? search.won() : std::numeric_limits<long>::max();
  for (const auto& helper : started) {
    if (helper->outcome.complete && helper->won < best) {
      best = helper->won;
      winner = &helper->outcome;
    }
  }
  bool certain = best < missingFrom && (!outcome.stopped || search.reached() > best);
  for (const auto& helper : started) {
    certain = certain && (!helper->outcome.stopped || helper->reached > best);
  }
  if (winner == nullptr) return outcome;
  if (!certain) {
    PlaceOutcome refused;
    refused.tried = outcome.tried;
    refused.work = outcome.work;
    refused.stopped = true;
    // The words the deepest try of a lane that did not place them all left out.
    refused.unplaced = outcome.unplaced;
    for (const auto& helper : started) {
      if (refused.unplaced.empty()) refused.unplaced = helper->outcome.unplaced;
    }
    return refused;
  }
  if (winner != &outcome) {
    // How far the first search went before it saw it was outranked is a matter of timing:
    // what the caller goes on with is what the helpers started from plus the winner's own.
    const Helper& won = **std::find_if(started.begin(), started.end(),
                                       [&](const auto& h) { return &h->outcome == winner; });
    random = won.random;
    outcome = std::move(*winner);
    outcome.tried += triedBefore;
    outcome.work += workBefore;
  }
  return outcome;
}

PlaceOutcome PlaceWords(const std::vector<std::string>& letters, Level level, Prng& random,
                        long budget) {
  SearchStop never;
  PlaceLimits limits;
  limits.budget = budget;
  limits.hopelessAfter = budget / 20;
  return PlaceWords(letters, level, random, limits, never);
}

}  // namespace lexigrid::maker
