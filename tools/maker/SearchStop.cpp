// SearchStop.cpp: the stop request and the deadline, read as seldom as they can be.
#include "tools/maker/SearchStop.h"

namespace lexigrid::maker {

bool SearchStop::due() {
  if (due_) return true;
  if (stop_.stop_requested()) return due_ = true;
  if (deadline_ && ++sinceClock_ >= kClockEvery) {
    sinceClock_ = 0;
    due_ = std::chrono::steady_clock::now() >= *deadline_;
  }
  return due_;
}

}  // namespace lexigrid::maker
