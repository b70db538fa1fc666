// FileFolderTest.cpp: the per-test folder and the byte helpers of the file tests.
#include "FileFolderTest.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace lexigrid::testing {

void FileFolderTest::SetUp() {
  previous_ = std::filesystem::current_path();
  std::string pattern = ::testing::TempDir() + "lexigrid-files-XXXXXX";
  ASSERT_NE(nullptr, ::mkdtemp(pattern.data())) << pattern;
  folder_ = pattern;
  std::filesystem::current_path(folder_);
}

void FileFolderTest::TearDown() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void FileFolderTest::WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << name;
}

std::string FileFolderTest::ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name << " cannot be read";
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool FileFolderTest::Exists(const std::string& name) { return std::filesystem::exists(name); }

std::vector<std::string> FileFolderTest::Names() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

int FileFolderTest::OpenDescriptorCount() {
  int count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator(); ++it) {
    ++count;
  }
  return count;
}

}  // namespace lexigrid::testing
