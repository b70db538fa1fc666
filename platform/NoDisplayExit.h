// NoDisplayExit.h: while the window system starts, a display it cannot open ends the program
// with one line on standard error and exit status 1, instead of Qt's abort.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Lives from just before the Application is constructed until started() (or its end). Qt's
// messages meanwhile are held back; a fatal one (Qt's xcb plugin stops that way when it cannot
// connect) prints "<program>: cannot open a display ..." and ends the process with status 1,
// with no core dump. started() hands the held messages to Qt's usual output and restores it.
// One at a time.
class NoDisplayExit {
 public:
  explicit NoDisplayExit(std::string_view program);
  ~NoDisplayExit();
  NoDisplayExit(const NoDisplayExit&) = delete;
  NoDisplayExit& operator=(const NoDisplayExit&) = delete;

  void started();

 private:
  std::string program_;
  bool active_ = false;
};

}  // namespace platform
