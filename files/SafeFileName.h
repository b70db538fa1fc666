// SafeFileName.h: which names may reach the file system.
#pragma once

#include <string_view>

namespace lexigrid {

// File names come from books, that is, from outside. A name is safe when it is not empty,
// holds no '/' or '\\', no NUL or other control byte (below 32, or 127), and neither the
// name nor its base (the part before its last '.') is "." or "..".
bool IsSafeFileName(std::string_view name);

}  // namespace lexigrid
