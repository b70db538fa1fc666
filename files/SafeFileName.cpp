// SafeFileName.cpp: the test that keeps names read from books inside the current folder.
#include "files/SafeFileName.h"

namespace lexigrid {

namespace {

bool IsDotName(std::string_view name) { return name == "." || name == ".."; }

}  // namespace

bool IsSafeFileName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || IsControlByte(c)) return false;
  }
  if (IsDotName(name)) return false;
  // A book's file name field of ".." arrives here as "...PZ": its base is "..".
  const std::size_t lastDot = name.rfind('.');
  return lastDot == std::string_view::npos || !IsDotName(name.substr(0, lastDot));
}

}  // namespace lexigrid
