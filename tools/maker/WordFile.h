// WordFile.h: reading the words new is given in a file or on input, within bounds.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace lexigrid::maker {

// A word file larger than this, or holding more words, is refused before any word is
// looked at: room for a large dictionary to --pick from, but an endless input (a device, a
// pipe that never ends) is stopped at once.
inline constexpr std::size_t kMaxWordFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxWordFileWords = 250000;

struct WordFileRead {
  std::vector<std::string> lines;  // WordFileLines of the content, when error is empty
  std::string error;               // why nothing was read, in a few plain words
};

// The words of input, read up to the bounds above; source names it in an error ("standard
// input", "the word file NAME").
WordFileRead ReadWordStream(std::istream& input, const std::string& source);

// The words of the file at path: a folder, a file that cannot be opened or read, and a file
// past the bounds are errors naming the file and the reason.
WordFileRead ReadWordFile(const std::string& path);

}  // namespace lexigrid::maker
