// SearchStop.h: when a making must end early, asked from another thread or at a set time.
#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

namespace lexigrid::maker {

// Checked before every try of the search: one atomic load and, with a deadline, one read of
// the steady clock, tens of nanoseconds against the microseconds of a try. A try that repairs
// can take milliseconds, so the repairs check it too, before each word they move.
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
  std::stop_token stop_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  bool due_ = false;
};

}  // namespace lexigrid::maker
