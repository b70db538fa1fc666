// FileFolderTest.cpp: the per-test folder and the byte helpers of the file tests.
#include "FileFolderTest.h"

#include <filesystem>

namespace lexigrid::testing {

// The folder must exist before it can become the current one.
void FileFolderTest::SetUp() {
  folder_.emplace("files");
  current_.emplace(folder_->root());
}

void FileFolderTest::TearDown() {
  // Leaves the folder before removing it, the reverse of SetUp.
  current_.reset();
  folder_.reset();
}

void FileFolderTest::WriteBytes(const std::string& name, const std::string& bytes) {
  testsupport::WriteBytes(name, bytes);
}

std::string FileFolderTest::ReadBytes(const std::string& name) {
  return testsupport::ReadBytes(name);
}

bool FileFolderTest::Exists(const std::string& name) { return std::filesystem::exists(name); }

std::vector<std::string> FileFolderTest::Names() { return testsupport::SortedNames("."); }

// Listing the descriptors opens one itself, which is counted too. Compare two results of this
// function rather than reading one as an exact number.
int FileFolderTest::OpenDescriptorCount() {
  int count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd");
       it != std::filesystem::directory_iterator(); ++it) {
    ++count;
  }
  return count;
}

}  // namespace lexigrid::testing
