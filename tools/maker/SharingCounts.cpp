// SharingCounts.cpp: the bit-sliced letter counts of each position and their lazy catching up with the grid.
#include "tools/maker/SharingCounts.h"

#include <algorithm>
#include <bit>

namespace lexigrid::maker {

namespace {

// Adds one to (up) or takes one from the count of every position in mask.
void Bump(std::array<Cells, 4>& count, Cells mask, bool up) {
  // Binary counting on many positions at once, lowest plane first: going up carries where the bit
  // was 1, going down borrows where it was 0. Up from 3 (0011) clears planes 0 and 1, sets plane 2
  // and stops.
  for (Cells& bit : count) {
    if (!mask.any()) return;
    // Taken before the flip below, as it needs the old bit.
    const Cells carry = up ? bit & mask : mask.without(bit);
    bit = bit ^ mask;
    mask = carry;
  }
}

}  // namespace

SharingCounts::SharingCounts(const std::vector<std::string>& words, const std::vector<Step>& steps)
    : starts_(steps.size()), covering_(steps.size()), filled_(steps.size()), words_(words), where_(words.size()),
      shared_(words.size(), std::vector<Count>(steps.size())), known_(words.size()) {
  for (std::size_t s = 0; s < steps.size(); ++s) {
    strides_.push_back(steps[s].dr * kSide + steps[s].dc);
    for (int length = 1; length <= kSide; ++length) {
      for (int start = 0; start < kCells; ++start) {
        if (FitsOnGrid({start / kSide, start % kSide, steps[s], length})) {
          starts_[s][static_cast<std::size_t>(length)].set(start);
          const Placement p{start / kSide, start % kSide, steps[s], length};
          for (int i = 0; i < length; ++i) {
            covering_[s][static_cast<std::size_t>(length)][static_cast<std::size_t>(p.cellAt(i))] |=
                static_cast<std::uint16_t>(1u << i);
          }
        }
      }
    }
  }
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (std::size_t i = 0; i < words[w].size(); ++i) {
      // BANANA gives A the bits 1, 3 and 5, so 42.
      where_[w][static_cast<std::size_t>(words[w][i] - 'A')] |= static_cast<std::uint16_t>(1u << i);
    }
  }
}

void SharingCounts::restart() {
  letters_ = Cells{};
  filledFresh_.fill(false);
  log_.clear();
  // Makes every word's counts stale without touching them; catchUp clears a word's counts when it
  // is next asked about.
  ++run_;
}

void SharingCounts::fill(int cell, char letter) {
  letters_.set(cell);
  filledFresh_.fill(false);
  log_.push_back({static_cast<std::int16_t>(cell), letter, true});
}

void SharingCounts::empty(int cell, char letter) {
  letters_.reset(cell);
  filledFresh_.fill(false);
  log_.push_back({static_cast<std::int16_t>(cell), letter, false});
}

void SharingCounts::change(std::size_t word, const Change& c) {
  const unsigned same = where_[word][static_cast<std::size_t>(c.letter - 'A')];
  if (same == 0) return;
  const std::size_t length = words_[word].size();
  for (std::size_t s = 0; s < strides_.size(); ++s) {
    Count& count = shared_[word][s];
    // Each bit i left is an index where the word has this letter and the matching start is on the
    // grid: bit 3 at cell 20 with stride 1 means start 17.
    for (unsigned bits = same & covering_[s][length][static_cast<std::size_t>(c.cell)]; bits != 0;
         bits &= bits - 1) {
      // One position's count, rippling through the planes on its own 64-bit word.
      const int start = c.cell - strides_[s] * std::countr_zero(bits);
      const auto q = static_cast<std::size_t>(start) >> 6;
      const std::uint64_t bit = std::uint64_t{1} << (start & 63);
      for (Cells& plane : count) {
        // Filling carries out of a 1, emptying borrows out of a 0; the first plane that does
        // neither ends the ripple.
        const bool carries = ((plane.w[q] & bit) != 0) == c.filled;
        plane.w[q] ^= bit;
        if (!carries) break;
      }
    }
  }
}

void SharingCounts::catchUp(std::size_t word) {
  Known& known = known_[word];
  if (known.run != run_) {  // counts of another run: start again from the empty grid
    std::fill(shared_[word].begin(), shared_[word].end(), Count{});
    known = {run_, 0};
  }
  for (; known.changes < log_.size(); ++known.changes) change(word, log_[known.changes]);
}

void SharingCounts::countFilled(std::size_t length) {
  for (std::size_t s = 0; s < strides_.size(); ++s) {
    Count& filled = filled_[s][length];
    filled.fill(Cells{});
    for (int i = 0; i < static_cast<int>(length); ++i) {
      // Each pass adds the letters at the i-th cell from every start. Starts that would run off
      // the grid are not excluded here; mostShared does that with starts_.
      Bump(filled, letters_.shifted(strides_[s] * i), true);
    }
  }
  filledFresh_[length] = true;
}

int SharingCounts::mostShared(std::size_t word) {
  catchUp(word);
  const std::size_t length = words_[word].size();
  if (!filledFresh_[length]) countFilled(length);
  int most = -1;
  for (std::size_t s = 0; s < strides_.size(); ++s) {
    const Count& filled = filled_[s][length];
    const Count& shared = shared_[word][s];
    // Fitting: as many of its own letters as letters. Full: every cell holds a letter.
    Cells fits = starts_[s][length];
    Cells full = fits;
    for (std::size_t b = 0; b < 4; ++b) {
      // The two counts are equal only where no plane differs.
      fits = fits.without(filled[b] ^ shared[b]);
      // Compares the filled count with length bit by bit: for length 5 (0101) planes 0 and 2 must
      // be set, 1 and 3 clear.
      full = (length >> b) & 1u ? full & filled[b] : full.without(filled[b]);
    }
    Cells at = fits.without(full);
    if (!at.any()) continue;
    int value = 0;
    // Finds the largest count from the top plane down, dropping positions without a bit whenever
    // some candidate has it. Of 3, 5 and 6, plane 2 leaves 5 and 6, then plane 1 leaves 6.
    for (std::size_t b = 4; b-- > 0;) {
      const Cells with = at & shared[b];
      if (with.any()) {
        at = with;
        value |= 1 << b;
      }
    }
    most = std::max(most, value);
  }
  return most;
}

}  // namespace lexigrid::maker
