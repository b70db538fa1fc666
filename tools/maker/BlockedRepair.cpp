// BlockedRepair.cpp: moving the words of a blocked reading, one or two at a time, where they fit.
#include "tools/maker/BlockedRepair.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "tools/maker/BlockedReadings.h"

namespace lexigrid::maker {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// How many places, in one move, a word may be tried in with another word lifted.
constexpr int kPairTries = 24;

// The letters of every word but those left out.
Grid LettersOf(const std::vector<Placement>& placements, const std::vector<std::string>& letters,
               std::size_t leftOut, std::size_t alsoLeftOut = kNone) {
  Grid grid{};
  grid.fill(kEmpty);
  for (std::size_t w = 0; w < placements.size(); ++w) {
    if (w == leftOut || w == alsoLeftOut) continue;
    for (int i = 0; i < placements[w].length; ++i) {
      grid[static_cast<std::size_t>(placements[w].cellAt(i))] =
          letters[w][static_cast<std::size_t>(i)];
    }
  }
  return grid;
}

bool Covers(const Placement& word, int cell) {
  for (int i = 0; i < word.length; ++i) {
    if (word.cellAt(i) == cell) return true;
  }
  return false;
}

bool Crosses(const Placement& word, const Placement& reading) {
  for (int k = 0; k < reading.length; ++k) {
    if (Covers(word, reading.cellAt(k))) return true;
  }
  return false;
}

// True when word fits at p (on the grid) on grid: each cell empty or holding its letter, and
// at least one empty, so that it does not lie wholly on the letters of others.
bool Fits(const Grid& grid, const Placement& p, const std::string& word) {
  const char first = grid[static_cast<std::size_t>(p.row * kSide + p.col)];
  if (first != kEmpty && first != word[0]) return false;  // most positions fail here, at once
  bool fresh = false;
  for (int i = 0; i < p.length; ++i) {
    const char held = grid[static_cast<std::size_t>(p.cellAt(i))];
    if (held == kEmpty) {
      fresh = true;
    } else if (held != word[static_cast<std::size_t>(i)]) {
      return false;
    }
  }
  return fresh;
}

void Put(Grid& grid, const Placement& p, const std::string& word) {
  for (int i = 0; i < p.length; ++i)
    grid[static_cast<std::size_t>(p.cellAt(i))] = word[static_cast<std::size_t>(i)];
}

class Repair {
 public:
  // With ownWords, the readings to take away are the words' own second readings (blocked
  // holds the words themselves); otherwise those of the blocked words.
  Repair(Grid& grid, std::vector<Placement>& placements, const std::vector<std::string>& letters,
         const std::vector<Step>& steps, const BlockedWords& blocked, Prng& random,
         bool ownWords = false)
      : ownWords_(ownWords),
        grid_(grid),
        placements_(placements),
        letters_(letters),
        steps_(steps),
        blocked_(blocked),
        random_(random),
        shown_(ShownBlockedReadings(grid, placements, blocked)) {}

  // Whether no reading is there to take away.
  bool clean() const { return shown_.empty(); }

  bool run() {
    // A placement that spells a word twice is given up by the filler anyway; moving words
    // would only change which placement comes next.
    if (shown_.empty()) return true;
    sortedLetters_ = letters_;
    std::sort(sortedLetters_.begin(), sortedLetters_.end());
    // Counting each word's readings alone is cheaper than building one automaton over the
    // words, and says the same for the distinct words of two or more letters a list has.
    // A word given twice, or of one letter (read on each line through its cell), is counted
    // the automaton's way.
    const bool plain =
        std::adjacent_find(sortedLetters_.begin(), sortedLetters_.end()) == sortedLetters_.end() &&
        std::none_of(letters_.begin(), letters_.end(),
                     [](const std::string& word) { return word.size() < 2; });
    if (!plain) words_ = BlockedWords(letters_);
    if (!ownWords_ && !eachReadsOnce(grid_)) return true;
    for (int move = 0; move < kBlockedRepairMoves; ++move) {
      if (!moveOnce()) return false;
      if (shown_.empty()) return true;
    }
    return false;
  }

 private:
  // True when each word reads on grid once, where it lies; the filler could not mend a
  // second reading on placed letters either.
  bool eachReadsOnce(const Grid& grid) const {
    if (words_.empty()) {
      return std::all_of(letters_.begin(), letters_.end(),
                         [&](const std::string& word) { return CountReadings(grid, word) == 1; });
    }
    std::vector<std::string> read;
    for (BlockedReading& reading : words_.readings(grid)) read.push_back(std::move(reading.word));
    std::sort(read.begin(), read.end());
    return read == sortedLetters_;
  }

  // One move that leaves fewer readings: a word of some reading alone, else a word of some
  // reading into a place another word leaves, that word going elsewhere.
  bool moveOnce() {
    pairTries_ = 0;
    coverers_.fill({});
    for (std::size_t w = 0; w < placements_.size(); ++w) {
      for (int i = 0; i < placements_[w].length; ++i) {
        Coverers& on = coverers_[static_cast<std::size_t>(placements_[w].cellAt(i))];
        (on.count == 0 ? on.first : on.last) = w;
        ++on.count;
      }
    }
    for (const bool pair : {false, true}) {
      for (std::size_t r = 0; r < shown_.size(); ++r) {
        std::vector<std::size_t> involved;
        for (std::size_t w = 0; w < placements_.size(); ++w) {
          if (Crosses(placements_[w], shown_[r].where)) involved.push_back(w);
        }
        random_.shuffle(involved);
        for (const std::size_t w : involved) {
          // Alone, a word takes the reading away only from a cell it holds by itself.
          if (!pair && !holdsAlone(w, shown_[r].where)) continue;
          if (pair ? moveWithAnother(w) : moveAlone(w)) return true;
        }
      }
    }
    return false;
  }

  bool holdsAlone(std::size_t w, const Placement& reading) const {
    for (int k = 0; k < reading.length; ++k) {
      const Coverers& on = coverers_[static_cast<std::size_t>(reading.cellAt(k))];
      if (on.count == 1 && on.first == w) return true;
    }
    return false;
  }

  // Calls visit with each position on the grid of a word of length letters, cell by cell
  // from a random cell on, until it returns true: true then.
  template <typename Visit>
  bool anyPosition(int length, const Visit& visit) {
    const int first = static_cast<int>(random_.below(kCells));
    for (int n = 0; n < kCells; ++n) {
      const int cell = (first + n) % kCells;
      const int row = cell / kSide, col = cell % kSide;
      for (const Step& step : steps_) {
        const int lastRow = row + step.dr * (length - 1), lastCol = col + step.dc * (length - 1);
        if (lastRow < 0 || lastRow >= kSide || lastCol < 0 || lastCol >= kSide) continue;
        if (visit(Placement{row, col, step, length})) return true;
      }
    }
    return false;
  }

  bool moveAlone(std::size_t w) {
    const Grid rest = LettersOf(placements_, letters_, w);
    const Placement old = placements_[w];
    return anyPosition(old.length, [&](const Placement& p) {
      if (p == old || !Fits(rest, p, letters_[w])) return false;
      Grid trial = rest;
      Put(trial, p, letters_[w]);
      return accept(trial, {{w, p}});
    });
  }

  // Positions of w whose only clashing letters are those of one other word v: v is lifted,
  // w put there and v put wherever it then fits.
  bool moveWithAnother(std::size_t w) {
    const Grid rest = LettersOf(placements_, letters_, w);
    const Placement old = placements_[w];
    bool givenUp = false;
    const bool moved = anyPosition(old.length, [&](const Placement& p) {
      if (givenUp || p == old) return givenUp;
      // With v lifted, the cells where w clashed are empty and w fits.
      const std::size_t v = OnlyClash(rest, p, w);
      if (v == kNone) return false;
      // A dense grid may offer many such places and room for v in none: give up soon, since
      // placing the words afresh then costs less than trying them all.
      if (++pairTries_ > kPairTries) return givenUp = true;
      Grid two = LettersOf(placements_, letters_, w, v);
      Put(two, p, letters_[w]);
      const Placement oldV = placements_[v];
      return anyPosition(oldV.length, [&](const Placement& q) {
        if (q == oldV || !Fits(two, q, letters_[v])) return false;
        Grid trial = two;
        Put(trial, q, letters_[v]);
        return accept(trial, {{w, p}, {v, q}});
      });
    });
    return moved && !givenUp;
  }

  // The one word whose letters clash with w at p, or kNone when none or several do.
  std::size_t OnlyClash(const Grid& rest, const Placement& p, std::size_t w) const {
    std::size_t clash = kNone;
    for (int i = 0; i < p.length; ++i) {
      const int cell = p.cellAt(i);
      const char held = rest[static_cast<std::size_t>(cell)];
      if (held == kEmpty || held == letters_[w][static_cast<std::size_t>(i)]) continue;
      // Every word on a cell holds the same letter there: the cell empties only when its one
      // word besides w is lifted.
      const Coverers& on = coverers_[static_cast<std::size_t>(cell)];
      const bool wOnIt = on.first == w || on.last == w;
      if (on.count - (wOnIt ? 1 : 0) != 1) return kNone;
      const std::size_t v = on.first == w ? on.last : on.first;
      if (clash != kNone && clash != v) return kNone;
      clash = v;
    }
    return clash;
  }

  // Takes trial, with the words of moves on their new cells, when it shows fewer readings
  // and every word still reads once.
  bool accept(const Grid& trial, const std::vector<std::pair<std::size_t, Placement>>& moves) {
    std::vector<Placement> placements = placements_;
    for (const auto& [w, p] : moves) placements[w] = p;
    std::vector<BlockedReading> after = ShownBlockedReadings(trial, placements, blocked_);
    if (after.size() >= shown_.size()) return false;
    // Taking a word's second reading away leaves its own: once none is left, each reads once.
    if (!ownWords_ && !eachReadsOnce(trial)) return false;
    grid_ = trial;
    placements_ = std::move(placements);
    shown_ = std::move(after);
    return true;
  }

  const bool ownWords_;
  Grid& grid_;
  std::vector<Placement>& placements_;
  const std::vector<std::string>& letters_;
  const std::vector<Step>& steps_;
  const BlockedWords& blocked_;
  Prng& random_;
  int pairTries_ = 0;  // places tried for a word with another lifted, in this move
  std::vector<BlockedReading> shown_;
  BlockedWords words_;  // the words themselves, to count their readings; empty when counted alone
  std::vector<std::string> sortedLetters_;  // each word once, in order
  // The words on each cell before the move being looked for: how many, the first and the
  // last (the only two a cell can have when it matters, since then it holds two).
  struct Coverers {
    std::size_t first = kNone;
    std::size_t last = kNone;
    int count = 0;
  };
  std::array<Coverers, kCells> coverers_{};
};

}  // namespace

bool RepairBlockedReadings(Grid& grid, std::vector<Placement>& placements,
                           const std::vector<std::string>& letters, const std::vector<Step>& steps,
                           const BlockedWords& blocked, Prng& random) {
  return Repair(grid, placements, letters, steps, blocked, random).run();
}

bool RepairSecondReadings(Grid& grid, std::vector<Placement>& placements,
                          const std::vector<std::string>& letters, const std::vector<Step>& steps,
                          Prng& random) {
  const BlockedWords own(letters);
  Repair repair(grid, placements, letters, steps, own, random, true);
  return !repair.clean() && repair.run();
}

}  // namespace lexigrid::maker
