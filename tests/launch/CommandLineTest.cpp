// CommandLineTest.cpp: what each command line asks the game to do.
#include "launch/CommandLine.h"

#include <gtest/gtest.h>

namespace lexigrid::launch {
namespace {

using Action = CommandLine::Action;

struct LineCase {
  const char* name;
  std::vector<std::string> args;
  Action action;
  std::optional<std::string> dataFolder;
  const char* error;  // a part of the error text, for usage errors
};

// clang-format off
const LineCase kLines[] = {
    // Playing.
    {"no arguments", {}, Action::Play, std::nullopt, ""},
    {"data folder", {"--data", "/srv/class"}, Action::Play, "/srv/class", ""},
    {"data folder joined", {"--data=class 4"}, Action::Play, "class 4", ""},
    {"data folder named like an option", {"--data", "--help"}, Action::Play, "--help", ""},
    // Help and version, whatever comes after them.
    {"help", {"--help"}, Action::Help, std::nullopt, ""},
    {"short help", {"-h"}, Action::Help, std::nullopt, ""},
    {"version", {"--version"}, Action::Version, std::nullopt, ""},
    {"help before junk", {"--help", "--bogus"}, Action::Help, std::nullopt, ""},
    {"version after data", {"--data", "x", "--version"}, Action::Version, std::nullopt, ""},
    // Usage errors.
    {"unknown option", {"--fullscreen"}, Action::UsageError, std::nullopt, "unknown option \"--fullscreen\""},
    {"unknown short option", {"-v"}, Action::UsageError, std::nullopt, "unknown option \"-v\""},
    {"stray argument", {"LEXIGRID.BK"}, Action::UsageError, std::nullopt, "unexpected argument \"LEXIGRID.BK\""},
    {"data without folder", {"--data"}, Action::UsageError, std::nullopt, "--data needs a folder"},
    {"data with empty folder", {"--data="}, Action::UsageError, std::nullopt, "--data needs a folder"},
    {"data twice", {"--data", "a", "--data", "b"}, Action::UsageError, std::nullopt, "--data given twice"},
    {"junk before help", {"--bogus", "--help"}, Action::UsageError, std::nullopt, "\"--bogus\""},
};
// clang-format on

TEST(CommandLine, EachLineAsksForOneThing) {
  for (const LineCase& c : kLines) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << c.name;
    EXPECT_EQ(line.dataFolder, c.dataFolder) << c.name;
    if (c.action == Action::UsageError) {
      EXPECT_NE(line.error.find(c.error), std::string::npos) << c.name << ": " << line.error;
    } else {
      EXPECT_EQ(line.error, "") << c.name;
    }
  }
}

}  // namespace
}  // namespace lexigrid::launch
