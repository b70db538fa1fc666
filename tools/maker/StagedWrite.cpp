// StagedWrite.cpp: staging a puzzle file beside its target, and putting a file back as it was.
#include "tools/maker/StagedWrite.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "files/FileSite.h"
#include "tools/maker/PuzzleWriter.h"

namespace lexigrid::maker {

std::string WriteFailureText(const std::string& name, const FatalFileError& failure) {
  return "could not write " + name + ": " + FileErrorText(failure.errorNumber()) + " (" +
         failure.message() + "); nothing was changed";
}

StagedPuzzle::StagedPuzzle(std::string name)
    : name_(std::move(name)), staged_("." + name_ + ".new") {}

StagedPuzzle::~StagedPuzzle() {
  if (inPlace_) return;
  std::error_code ignored;
  std::filesystem::remove(staged_, ignored);
}

std::string StagedPuzzle::write(const MadePuzzle& puzzle) {
  try {
    WritePuzzleFile(staged_, puzzle);
  } catch (const FatalFileError& failure) {
    return WriteFailureText(name_, failure);
  }
  std::error_code error;
  if (std::filesystem::exists(name_, error)) {
    const auto kept = std::filesystem::status(name_, error).permissions();
    if (!error) std::filesystem::permissions(staged_, kept, error);
  }
  return {};
}

std::string StagedPuzzle::putInPlace() {
  std::error_code error;
  std::filesystem::rename(staged_, name_, error);
  if (error) return error.message();
  inPlace_ = true;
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
  std::error_code error;
  if (!bytes_) return std::filesystem::remove(name_, error) || !error;
  const std::string staged = "." + name_ + ".old";
  {
    std::ofstream out(staged, std::ios::binary | std::ios::trunc);
    out << *bytes_;
    out.close();
    if (!out) {
      std::filesystem::remove(staged, error);
      return false;
    }
  }
  std::filesystem::rename(staged, name_, error);
  if (!error) return true;
  std::filesystem::remove(staged, error);
  return false;
}

}  // namespace lexigrid::maker
