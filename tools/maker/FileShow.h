// FileShow.h: printing what the game reads from one of its files, through its own readers.
#pragma once

#include <ostream>
#include <string>

namespace lexigrid::maker {

// Reads path by its extension (.PZ puzzle file, .BK puzzle book, .SBK saved book, .SPZ
// saved progress file; letter case ignored) with the game's reader and prints the result
// ("read", "not found", "corrupted") and every field read, one per line. Returns 0 when
// the file was read, 1 when it is corrupted or reading stopped on a fatal file error, 2
// when it was not found or its extension is none of the four (the message then goes to err).
int ShowFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace lexigrid::maker
