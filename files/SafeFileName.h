// SafeFileName.h: which names may reach the file system, and the control bytes none may hold.
#pragma once

#include <string_view>

namespace lexigrid {

// A control byte: below 32, or 127. No safe name holds one, and no text from a file is
// shown on a terminal with one in it.
constexpr bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// File names come from books, that is, from outside. A name is safe when it is not empty,
// holds no '/' or '\\', no NUL or other control byte (below 32, or 127), and neither the
// name nor its base (the part before its last '.') is "." or "..".
bool IsSafeFileName(std::string_view name);

}  // namespace lexigrid
