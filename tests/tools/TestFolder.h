// TestFolder.h: the maker tests' temporary folder, and lines joined the way the game's files join
// them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace lexigrid::maker::testing {

// A fresh temporary folder per test, its files read and written as bytes.
class TestFolder : public testsupport::TempFolder {
 public:
  TestFolder() : TempFolder("maker") {}
};

// Lines joined with CR LF, each one ended.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace lexigrid::maker::testing
