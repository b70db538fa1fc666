// ClockControl.h: starting, stopping and showing the puzzle clock of the main window.
#pragma once

#include <string_view>

namespace lexigrid {

// The clock's tick is the window's timer; the pieces that start a puzzle or end one switch
// it through this. Stopping leaves the clock showing what it showed.
class ClockControl {
 public:
  virtual ~ClockControl() = default;

  virtual void startClock() = 0;
  virtual void stopClock() = 0;
  virtual void showClockText(std::string_view text) = 0;
};

}  // namespace lexigrid
