// LaunchFolder.h: a fresh temporary folder per test, files drawn in it as name/bytes pairs,
// and the current folder put back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lexigrid::launch::testing {

class LaunchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "lexigrid-launch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::filesystem::current_path(start_);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path at(const std::string& relative) const { return root_ / relative; }

  void write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(at(relative).parent_path());
    std::ofstream(at(relative), std::ios::binary) << bytes;
  }

  std::string read(const std::string& relative) const {
    std::ifstream in(at(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // The names in a folder, sorted, hidden ones included.
  std::vector<std::string> names(const std::string& relative) const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(at(relative))) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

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
