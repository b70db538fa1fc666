// SearchStop.h: when a making must end early, asked from another thread or at a set time.
#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

namespace lexigrid::maker {

// Checked often inside the search, so it costs one atomic load, and the clock only every
// kClockEvery checks.
class SearchStop {
 public:
  SearchStop() = default;
  SearchStop(std::stop_token stop, std::optional<std::chrono::steady_clock::time_point> deadline)
      : stop_(std::move(stop)), deadline_(deadline) {}

  // True once stop was asked for or the deadline passed; stays true from then on.
  bool due();
  // True once stop was asked for (not for a passed deadline).
  bool stopRequested() const { return stop_.stop_requested(); }

 private:
  static constexpr int kClockEvery = 64;
  std::stop_token stop_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  int sinceClock_ = 0;
  bool due_ = false;
};

}  // namespace lexigrid::maker
