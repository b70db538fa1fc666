// Cells.h: a set of grid cells as 256 bits, with the shifts that line up cells a few steps apart.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {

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
  bool test(int cell) const { return (w[static_cast<std::size_t>(cell) >> 6] >> (cell & 63)) & 1u; }
  void reset(int cell) { w[static_cast<std::size_t>(cell) >> 6] &= ~(std::uint64_t{1} << (cell & 63)); }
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

}  // namespace lexigrid::maker
