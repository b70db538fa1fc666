// FatalError.h: the error that stops the program with a number, the base of every fatal stop.
#pragma once

#include <stdexcept>
#include <string>

namespace lexigrid {

// Raised where the game cannot go on; the platform catches it at its one place, shows
// message() in the fatal box and ends the process with errorNumber() as its exit status.
class FatalError : public std::runtime_error {
 public:
  FatalError(int errorNumber, const std::string& message)
      : std::runtime_error(message), errorNumber_(errorNumber) {}
  int errorNumber() const { return errorNumber_; }
  std::string message() const { return what(); }

 private:
  int errorNumber_;
};

}  // namespace lexigrid
