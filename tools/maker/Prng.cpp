// Prng.cpp: SplitMix64 steps and bounded draws.
#include "tools/maker/Prng.h"

namespace lexigrid::maker {

std::uint64_t Prng::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint32_t Prng::below(std::uint32_t bound) {
  // The high 32 bits times the bound, shifted down: no division, and a bias far below
  // anything a puzzle could show.
  const std::uint64_t high = next() >> 32;
  return static_cast<std::uint32_t>((high * bound) >> 32);
}

}  // namespace lexigrid::maker
