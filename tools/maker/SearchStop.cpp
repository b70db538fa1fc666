// SearchStop.cpp: the stop request and the deadline.
#include "tools/maker/SearchStop.h"

namespace lexigrid::maker {

bool SearchStop::due() {
  if (due_) return true;
  if (stop_.stop_requested()) return due_ = true;
  if (deadline_) due_ = std::chrono::steady_clock::now() >= *deadline_;
  return due_;
}

}  // namespace lexigrid::maker
