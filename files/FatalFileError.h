// FatalFileError.h: the one fatal file error, raised by files/ and caught where messages are
// dispatched.
#pragma once

#include <cstdint>
#include <string>

#include "model/FatalError.h"

namespace lexigrid {

// A failure after a file's existence probe: the program shows
// "Runtime error %d at %04X:%04X." and ends with errorNumber() as its exit status.
// 106: an integer token that is not a number; 101: the disk took fewer bytes than written;
// otherwise the file system's own number (2 not found, 3 no path, 4 no handle, 5 denied).
// segment() and offset() name the failing call site and are stable for each site.
class FatalFileError : public FatalError {
 public:
  FatalFileError(int errorNumber, std::uint16_t segment, std::uint16_t offset);
  std::uint16_t segment() const { return segment_; }
  std::uint16_t offset() const { return offset_; }
  // message() is "Runtime error 101 at 0001:02A4."

 private:
  std::uint16_t segment_;
  std::uint16_t offset_;
};

}  // namespace lexigrid
