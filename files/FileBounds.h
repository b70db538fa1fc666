// FileBounds.h: the most bytes a game file can hold before it is taken as damaged.
#pragma once

#include <cstdint>

namespace lexigrid {

// A puzzle file is a few kilobytes, a book of 100 entries a few more and a progress file
// less: a file larger than this (a quarter of a megabyte, room for lines far longer than
// their fields) is no file of the game's, and its readers call it corrupted without reading
// it, so a huge or endless file cannot hold the game up.
inline constexpr std::int64_t kMaxGameFileBytes = 256 * 1024;

}  // namespace lexigrid
