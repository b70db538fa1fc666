// FileHeader.cpp: writing and checking the two header lines of the game's files.
#include "files/FileHeader.h"

#include "files/MakerLine.h"

namespace lexigrid {

namespace {

constexpr std::size_t kHeaderLineChars = 50;

}  // namespace

void WriteFileHeader(TextLineFile& file, std::string_view firstLine) {
  file.writeTextLine(firstLine);
  file.writeTextLine(kMakerLine);
}

bool ReadFileHeader(TextLineFile& file, std::string_view firstLine) {
  return file.readTextLine(kHeaderLineChars) == firstLine &&
         file.readTextLine(kHeaderLineChars) == kMakerLine;
}

void SkipFileHeader(TextLineFile& file) {
  file.readTextLine(kHeaderLineChars);
  file.readTextLine(kHeaderLineChars);
}

}  // namespace lexigrid
