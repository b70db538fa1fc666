// WordFile.cpp: a word file read in chunks, stopped at its bounds, with the reason it failed.
#include "tools/maker/WordFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/maker/Latin1Text.h"
#include "tools/maker/WordList.h"

namespace lexigrid::maker {

// Gathers word-file content in chunks and hands back either its lines or an error. ReadWordFile
// turns away folders and files that do not open, then passes the open stream to ReadWordStream,
// which checks the size while reading and the word count after splitting.
WordFileRead ReadWordStream(std::istream& input, const std::string& source) {
  WordFileRead read;
  std::string content;
  char chunk[64 * 1024];
  // A short last chunk fails the read, so gcount is what keeps its bytes.
  while (input.read(chunk, sizeof chunk) || input.gcount() > 0) {
    content.append(chunk, static_cast<std::size_t>(input.gcount()));
    if (content.size() > kMaxWordFileBytes) {
      read.error = source + " holds more than " + std::to_string(kMaxWordFileBytes / 1024 / 1024) +
                   " MB, more than any word list";
      return read;
    }
  }
  // Reaching the end sets eof and fail but not bad, so this is a real read error.
  if (input.bad()) {
    read.error = "cannot read " + source;
    return read;
  }
  read.lines = WordFileLines(content);
  if (read.lines.size() > kMaxWordFileWords) {
    read.error = source + " holds " + std::to_string(read.lines.size()) + " words, more than the " +
                 std::to_string(kMaxWordFileWords) + " a word list may hold";
    read.lines.clear();
  }
  return read;
}

WordFileRead ReadWordFile(const std::string& path) {
  const std::string source = "the word file " + PrintableText(path);
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return {{}, source + " is a folder"};
  // Cleared so that an older error is not reported as the reason this open failed.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int reason = errno != 0 ? errno : ENOENT;
    return {{}, "cannot read " + source + ": " + std::strerror(reason)};
  }
  return ReadWordStream(in, source);
}

}  // namespace lexigrid::maker
