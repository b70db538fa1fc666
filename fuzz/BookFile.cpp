// BookFile.cpp: reading a whole book file for the book targets' checks.
#include "BookFile.h"

#include <fstream>
#include <sstream>

#include "files/FileHeader.h"
#include "files/MakerLine.h"
#include "files/TextLineFile.h"

namespace lexigrid::fuzz {

// Reads a book either as entries, through the same line reader the game uses, or as raw bytes. The
// header must match before entries are read, and both paths out close the file.
std::optional<std::vector<BookEntry>> EveryBookEntry(const std::string& name) {
  TextLineFile file;
  file.openForReading(name);
  if (!ReadFileHeader(file, kBookFileHeader)) {
    file.close();
    return std::nullopt;
  }
  std::vector<BookEntry> entries;
  while (!file.atEnd()) {
    BookEntry entry;
    entry.title = file.readTextLine(kBookTitleChars);
    entry.fileName = file.readTextLine(kBookFileNameChars);
    entries.push_back(std::move(entry));
  }
  file.close();
  return entries;
}

std::optional<std::string> FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets only the output stream's fail state, so the result is an empty string, not
  // nullopt.
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace lexigrid::fuzz
