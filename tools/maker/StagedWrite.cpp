// StagedWrite.cpp: staging a puzzle file beside its target, and putting a file back as it was.
#include "tools/maker/StagedWrite.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "files/FileSite.h"
#include "files/TextLineFile.h"
#include "tools/maker/PuzzleWriter.h"

namespace lexigrid::maker {

// Changes files so that a failed step can be reported or undone. A StagedPuzzle writes the puzzle
// to a staging file and renames it in a separate call, so write must have returned empty before
// putInPlace. A FileSnapshot, taken before a change, puts the earlier bytes back through a
// replacement file too.
std::string WriteFailureText(const std::string& name, const FatalFileError& failure) {
  return "could not write " + name + ": " + FileErrorText(failure.errorNumber()) + " (" +
         failure.message() + "); nothing was changed";
}

// staged_ is built from name_ because name has been moved from; name_ is declared first, so it is
// ready.
StagedPuzzle::StagedPuzzle(std::string name) : name_(std::move(name)), staged_(name_) {}

StagedPuzzle::~StagedPuzzle() = default;

std::string StagedPuzzle::write(const MadePuzzle& puzzle) {
  try {
    TextLineFile file;
    file.openInto(staged_);
    WritePuzzleLines(file, puzzle);
    file.close();
  } catch (const FatalFileError& failure) {
    return WriteFailureText(name_, failure);
  }
  return {};
}

std::string StagedPuzzle::putInPlace() {
  if (!staged_.putInPlace()) return std::strerror(errno);
  return {};
}

FileSnapshot::FileSnapshot(std::string name) : name_(std::move(name)) {
  std::ifstream in(name_, std::ios::binary);
  if (!in) return;
  std::ostringstream content;
  content << in.rdbuf();
  if (!in.bad()) bytes_ = content.str();
}

bool FileSnapshot::restore() const {
  if (!bytes_) {
    std::error_code error;
    // A file already gone counts as success: remove then returns false without an error.
    return std::filesystem::remove(name_, error) || !error;
  }
  FileReplacement again(name_);
  return again.create() && again.writeAll(*bytes_) && again.finish() && again.putInPlace();
}

}  // namespace lexigrid::maker
