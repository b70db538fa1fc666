// FatalFileError.cpp: the fatal file error's number, place and message text.
#include "files/FatalFileError.h"

#include <cstdio>

namespace lexigrid {

namespace {

std::string FormatFatalMessage(int errorNumber, std::uint16_t segment, std::uint16_t offset) {
  char text[64];
  std::snprintf(text, sizeof text, "Runtime error %d at %04X:%04X.", errorNumber,
                static_cast<unsigned>(segment), static_cast<unsigned>(offset));
  return text;
}

}  // namespace

FatalFileError::FatalFileError(int errorNumber, std::uint16_t segment, std::uint16_t offset)
    : FatalError(errorNumber, FormatFatalMessage(errorNumber, segment, offset)),
      segment_(segment),
      offset_(offset) {}

}  // namespace lexigrid
