// ReadResult.h: what a file reader reports.
#pragma once

#include <cstdint>

namespace lexigrid {

inline constexpr std::int16_t kFileRead = 0;
inline constexpr std::int16_t kFileNotFound = 1;
inline constexpr std::int16_t kFileCorrupted = 2;

}  // namespace lexigrid
