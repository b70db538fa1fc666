// CommandLineTest.cpp: what each command line asks the game to do.
#include "launch/CommandLine.h"

#include <gtest/gtest.h>

namespace lexigrid::launch {
namespace {

using Action = CommandLine::Action;

// Feeds argument lists, without the program's name, to ParseCommandLine and compares the result
// with two tables: one for the action, data folder and error text, one for a file given to open.
// Arguments count from left to right, so --help before an unknown option gives help, while the
// unknown option first is a usage error. The word after --data is taken as it stands, even if it
// looks like an option.
struct LineCase {
  const char* name;
  std::vector<std::string> args;
  Action action;
  // Expected only when the game is to be played: with --data x --version the folder is dropped
  // from the result.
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
    {"stray argument", {"notes.txt"}, Action::UsageError, std::nullopt, "unexpected argument \"notes.txt\""},
    {"two files", {"A.PZ", "B.BK"}, Action::UsageError, std::nullopt, "one file at a time"},
    {"a file and a data folder", {"A.PZ", "--data", "x"}, Action::UsageError, std::nullopt, "its own folder"},
    {"a data folder and a file", {"--data", "x", "A.BK"}, Action::UsageError, std::nullopt, "its own folder"},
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
      // Only a part is looked for, so the wording around it may change, but the offending argument
      // must stay quoted in it.
      EXPECT_NE(line.error.find(c.error), std::string::npos) << c.name << ": " << line.error;
    } else {
      // Other actions must leave the error quite empty.
      EXPECT_EQ(line.error, "") << c.name;
    }
  }
}

struct FileCase {
  const char* name;
  std::vector<std::string> args;
  // An empty path means that no file is expected; the kind then has no meaning.
  GivenFile file;
};

// The path is kept as given, with its folders and blanks. A lower-case extension is accepted as a
// puzzle at this stage and is not a usage error.
TEST(CommandLine, AFileIsAPuzzleOrABookByItsExtension) {
  using Kind = GivenFile::Kind;
  // clang-format off
  const FileCase kFiles[] = {
    {"puzzle", {"FRUIT.PZ"}, {Kind::Puzzle, "FRUIT.PZ"}},
    {"puzzle in a folder", {"/home/ann/class 4/ZOO.PZ"}, {Kind::Puzzle, "/home/ann/class 4/ZOO.PZ"}},
    {"lower-case extension, told later", {"zoo.pz"}, {Kind::Puzzle, "zoo.pz"}},
    {"book", {"../CLASS.BK"}, {Kind::Book, "../CLASS.BK"}},
    {"version wins", {"--version", "A.PZ"}, {Kind::Puzzle, ""}},
  };
  // clang-format on
  for (const FileCase& c : kFiles) {
    const CommandLine line = ParseCommandLine(c.args);
    if (c.file.path.empty()) {
      EXPECT_FALSE(line.file.has_value()) << c.name;
      // Nothing more applies without a file; the action for --version is checked in the other
      // table.
      continue;
    }
    EXPECT_EQ(Action::Play, line.action) << c.name << ": " << line.error;
    // line.file is optional, and an empty one compares unequal to any file, so a missing file
    // fails the check without being read.
    EXPECT_EQ(c.file, line.file) << c.name;
    // A file is played in its own folder, which is why the other table refuses a file together
    // with --data in either order.
    EXPECT_FALSE(line.dataFolder.has_value()) << c.name;
  }
}

}  // namespace
}  // namespace lexigrid::launch
