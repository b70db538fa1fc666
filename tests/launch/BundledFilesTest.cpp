// BundledFilesTest.cpp: finding the bundled puzzles beside the program, and copying in only
// what a player's folder lacks.
#include "launch/BundledFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launch/LaunchFolder.h"
#include "tests/support/Unprivileged.h"

namespace lexigrid::launch {
namespace {

namespace fs = std::filesystem;

// Builds small folder trees with the fixture's helpers, whose paths are relative to the test's own
// folder, and checks the two steps of a first start. FindBundledFolder picks the folder to copy
// from, or gives an empty path; CopyMissingBundledFiles then fills the player's folder and returns
// an empty text on success or a message naming what failed.
class BundledFiles : public testing::LaunchFolder {};

// The installed folder is taken relative to the program's own folder, so a moved tree still works:
// moved/bin with ../share gives moved/share. A program lying in the build folder gets the source
// puzzles instead, and one with neither gets an empty path.
TEST_F(BundledFiles, FoundBesideTheProgramOrFromTheBuildTree) {
  write("usr/share/lexigrid/puzzles/LEXIGRID.BK", "book");
  write("moved/share/lexigrid/puzzles/LEXIGRID.BK", "book");
  write("src/puzzles/LEXIGRID.BK", "book");
  // Made for real, so that build/ui/../ui can be recognized as the same folder as build/ui.
  fs::create_directories(at("build/ui"));
  fs::create_directories(at("elsewhere/bin"));
  const fs::path installed = "../share/lexigrid/puzzles";
  struct Case {
    const char* name;
    fs::path exe;
    fs::path expected;
  };
  const Case cases[] = {
      {"installed", at("usr/bin/lexigrid"), at("usr/share/lexigrid/puzzles")},
      {"installed and moved", at("moved/bin/lexigrid"), at("moved/share/lexigrid/puzzles")},
      {"build tree", at("build/ui/lexigrid"), at("src/puzzles")},
      {"build tree through a longer path", at("build/ui/../ui/lexigrid"), at("src/puzzles")},
      {"a copy elsewhere", at("elsewhere/bin/lexigrid"), {}},
  };
  for (const Case& c : cases) {
    const fs::path found = FindBundledFolder({c.exe, installed, at("build/ui"), at("src/puzzles")});
    // Paths compare by their text, so the result must come back without the ".." of the installed
    // path.
    EXPECT_EQ(found, c.expected) << c.name;
  }
}

// The extension counts in either case, so own.pz is copied; the script and the words subfolder
// stay behind.
TEST_F(BundledFiles, CopiesTheBookAndPuzzlesOnly) {
  write("bundled/LEXIGRID.BK", "the book\r\n");
  write("bundled/ANIMALS.PZ", "animals\r\n");
  write("bundled/own.pz", "lower case\r\n");
  write("bundled/make-book", "#!/bin/sh\n");
  write("bundled/words/ANIMALS.txt", "CAT\n");
  fs::create_directories(at("play"));

  EXPECT_EQ(CopyMissingBundledFiles(at("bundled"), at("play")), "");
  EXPECT_EQ(names("play"), (std::vector<std::string>{"ANIMALS.PZ", "LEXIGRID.BK", "own.pz"}));
  EXPECT_EQ(read("play/LEXIGRID.BK"), "the book\r\n");
  EXPECT_EQ(read("play/ANIMALS.PZ"), "animals\r\n");
}

// A name is taken whatever holds it: a file, a folder or a link that leads nowhere. None of these
// is an error, so the result is empty and OCEAN.PZ, the one free name, is still copied.
TEST_F(BundledFiles, NeverTouchesANameThatIsTaken) {
  write("bundled/LEXIGRID.BK", "bundled book");
  write("bundled/ANIMALS.PZ", "bundled animals");
  write("bundled/BIRDS.PZ", "bundled birds");
  write("bundled/OCEAN.PZ", "bundled ocean");
  write("play/LEXIGRID.BK", "my own book");
  fs::create_directories(at("play/BIRDS.PZ"));
  // exists() follows links and answers false for this one, so a check by it alone would wrongly
  // call the name free.
  fs::create_symlink(at("nowhere/ANIMALS.PZ"), at("play/ANIMALS.PZ"));

  EXPECT_EQ(CopyMissingBundledFiles(at("bundled"), at("play")), "");
  EXPECT_EQ(read("play/LEXIGRID.BK"), "my own book");
  EXPECT_TRUE(fs::is_directory(at("play/BIRDS.PZ")));
  EXPECT_TRUE(fs::is_symlink(at("play/ANIMALS.PZ")));
  EXPECT_FALSE(fs::exists(at("nowhere/ANIMALS.PZ"))) << "a copy went through the dangling link";
  EXPECT_EQ(read("play/OCEAN.PZ"), "bundled ocean");
  EXPECT_EQ(names("play"),
            (std::vector<std::string>{"ANIMALS.PZ", "BIRDS.PZ", "LEXIGRID.BK", "OCEAN.PZ"}));

  // A second start finds everything there and changes nothing.
  write("play/OCEAN.PZ", "played with");
  EXPECT_EQ(CopyMissingBundledFiles(at("bundled"), at("play")), "");
  EXPECT_EQ(read("play/OCEAN.PZ"), "played with");
}

// One unreadable file does not undo the others: ANIMALS.PZ arrives, BIRDS.PZ leaves not even an
// empty file, and the message gives both the file and the folder it was meant for.
TEST_F(BundledFiles, AFileThatCannotBeCopiedIsNamedAndLeavesNoPart) {
  write("bundled/ANIMALS.PZ", "animals");
  write("bundled/BIRDS.PZ", "birds");
  fs::permissions(at("bundled/BIRDS.PZ"), fs::perms::none);
  fs::create_directories(at("play"));

  // Root reads any file, so the copy runs as a user the missing permission holds back.
  const std::string error = testsupport::RunUnprivileged(
      [&] { return CopyMissingBundledFiles(at("bundled"), at("play")); });
  EXPECT_NE(error.find("\"BIRDS.PZ\""), std::string::npos) << error;
  EXPECT_NE(error.find(at("play").string()), std::string::npos) << error;
  EXPECT_EQ(names("play"), (std::vector<std::string>{"ANIMALS.PZ"}));
}

// A missing source folder comes back as a message too, not as an exception.
TEST_F(BundledFiles, AMissingBundledFolderIsNamed) {
  fs::create_directories(at("play"));
  const std::string error = CopyMissingBundledFiles(at("gone"), at("play"));
  EXPECT_NE(error.find(at("gone").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace lexigrid::launch
