// FileFolderTest.h: a fresh folder per test, made the current folder, with byte-exact file helpers.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "files/FatalFileError.h"
#include "files/FileSystemSeam.h"
#include "tests/support/TempFolder.h"

namespace lexigrid::testing {

// The game names its files relative to the current folder, so each test runs inside its own
// empty folder and leaves the previous current folder as it found it.
class FileFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void WriteBytes(const std::string& name, const std::string& bytes);
  static std::string ReadBytes(const std::string& name);
  static bool Exists(const std::string& name);
  // The names in the folder, sorted.
  static std::vector<std::string> Names();
  // How many descriptors the process holds open: equal before and after an operation that
  // closes every file it opened.
  static int OpenDescriptorCount();

 private:
  std::optional<testsupport::TempFolder> folder_;
  std::optional<testsupport::CurrentFolder> current_;
};

// Runs call and gives the FatalFileError it raised; fails the test when it raised none.
template <typename Call>
FatalFileError CatchFatal(Call&& call) {
  try {
    call();
  } catch (const FatalFileError& e) {
    return e;
  }
  ADD_FAILURE() << "no FatalFileError was raised";
  return FatalFileError(0, 0, 0);
}

// Installs a write call for the lifetime of the object.
class ScopedWriteCall {
 public:
  explicit ScopedWriteCall(FileWriteCall call) : previous_(SwapFileWriteCall(call)) {}
  ~ScopedWriteCall() { SwapFileWriteCall(previous_); }
  ScopedWriteCall(const ScopedWriteCall&) = delete;
  ScopedWriteCall& operator=(const ScopedWriteCall&) = delete;

 private:
  FileWriteCall previous_;
};

}  // namespace lexigrid::testing
