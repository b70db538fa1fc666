// IsolatedDataFolder.cpp: the maker tests read no blocked words from the data folder of the
// one who runs them, whose own list would change the grids made; a test that wants one sets
// its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/support/TempFolder.h"

namespace {

class IsolatedDataFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<lexigrid::testsupport::TempFolder>("data");
    setenv("XDG_DATA_HOME", folder_->root().c_str(), 1);
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<lexigrid::testsupport::TempFolder> folder_;
};

const auto* const kIsolated = ::testing::AddGlobalTestEnvironment(new IsolatedDataFolder);

}  // namespace
