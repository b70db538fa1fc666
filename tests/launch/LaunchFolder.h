// LaunchFolder.h: a fresh temporary folder per test, files drawn in it as name/bytes pairs,
// and the current folder put back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace lexigrid::launch::testing {

class LaunchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = std::filesystem::current_path();
    folder_.emplace("launch");
    root_ = folder_->root();
  }
  void TearDown() override {
    std::filesystem::current_path(start_);
    folder_.reset();
  }

  std::filesystem::path at(const std::string& relative) const { return root_ / relative; }
  void write(const std::string& relative, const std::string& bytes) const {
    folder_->write(relative, bytes);
  }
  std::string read(const std::string& relative) const { return folder_->read(relative); }
  // The names in a folder, sorted, hidden ones included.
  std::vector<std::string> names(const std::string& relative) const {
    return folder_->names(relative);
  }

  std::optional<testsupport::TempFolder> folder_;
  std::filesystem::path start_;
  std::filesystem::path root_;
};

// True when the folder refuses a new file, as it does for a user without write permission
// (but not for root, which is let through).
inline bool RefusesWrites(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "probe";
  std::ofstream out(probe);
  if (!out) return true;
  out.close();
  std::filesystem::remove(probe);
  return false;
}

}  // namespace lexigrid::launch::testing
