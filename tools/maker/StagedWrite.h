// StagedWrite.h: a puzzle written whole under a hidden name and put in place only when its book
// lists it.
#pragma once

#include <optional>
#include <string>

#include "files/FatalFileError.h"
#include "files/FileReplacement.h"
#include "tools/maker/PuzzleMaker.h"

namespace lexigrid::maker {

// "could not write NAME: the disk is full (Runtime error 101 at 0001:0300.); nothing was
// changed": a refused write of the file name in plain words.
std::string WriteFailureText(const std::string& name, const FatalFileError& failure);

// The puzzle file name (a plain name of the current folder) staged whole beside it. The
// staged file is removed again unless it was put in place.
class StagedPuzzle {
 public:
  explicit StagedPuzzle(std::string name);
  ~StagedPuzzle();
  StagedPuzzle(const StagedPuzzle&) = delete;
  StagedPuzzle& operator=(const StagedPuzzle&) = delete;

  // Writes puzzle whole under the staging name, with the permissions name has when it
  // exists, so a puzzle made again keeps them. Empty when written, otherwise why not.
  std::string write(const MadePuzzle& puzzle);

  // Renames the staged file over name. Empty when done, otherwise the system's reason.
  std::string putInPlace();

 private:
  std::string name_;
  FileReplacement staged_;
};

// A file's bytes taken before it is changed, so that the change can be undone.
class FileSnapshot {
 public:
  // Reads name (a plain name of the current folder); a file that cannot be read counts
  // as missing.
  explicit FileSnapshot(std::string name);

  // Puts back what was read: the bytes, or no file when there was none. True when that
  // worked.
  bool restore() const;

 private:
  std::string name_;
  std::optional<std::string> bytes_;
};

}  // namespace lexigrid::maker
