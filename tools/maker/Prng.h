// Prng.h: the maker's own small random generator, so a seed gives the same puzzle everywhere.
#pragma once

#include <cstdint>
#include <vector>

namespace lexigrid::maker {

// SplitMix64: tiny, fast and fully defined by its arithmetic, unlike the standard
// distributions, whose output may differ from one library version to the next.
class Prng {
 public:
  explicit Prng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // A number in 0 .. bound - 1; bound >= 1.
  std::uint32_t below(std::uint32_t bound);

  // Fisher-Yates shuffle driven by this generator.
  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const std::size_t j = below(static_cast<std::uint32_t>(i));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace lexigrid::maker
