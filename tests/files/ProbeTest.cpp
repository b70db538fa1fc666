// ProbeTest.cpp: the probes before opening: missing, read-only, folders and unsafe names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "FileFolderTest.h"
#include "files/SafeFileName.h"
#include "files/TextLineFile.h"

namespace lexigrid {
namespace {

class ProbeTest : public testing::FileFolderTest {};

TEST_F(ProbeTest, ProbeNeedsAnExistingWritableFile) {
  WriteBytes("RW.PZ", "data");
  WriteBytes("RO.PZ", "data");
  // Asserted, because the read-only checks below mean nothing if the mode was not changed.
  ASSERT_EQ(0, ::chmod("RO.PZ", 0444));
  WriteBytes("WO.PZ", "data");
  ASSERT_EQ(0, ::chmod("WO.PZ", 0200));
  std::filesystem::create_directory("DIR.PZ");
  EXPECT_TRUE(ProbeFile("RW.PZ"));
  // Root may write any file; a file without write bits is read-only all the same.
  EXPECT_FALSE(ProbeFile("RO.PZ"));
  EXPECT_FALSE(ProbeFile("MISSING.PZ"));
  // A folder exists under that name, but existing is not enough: it has to be a file.
  EXPECT_FALSE(ProbeFile("DIR.PZ"));
  // Probing must leave the contents alone, whether the answer was yes or no.
  EXPECT_EQ("data", ReadBytes("RW.PZ"));
  EXPECT_EQ("data", ReadBytes("RO.PZ"));
}

TEST_F(ProbeTest, CreateEmptyFileCreatesOrEmpties) {
  WriteBytes("OLD.SPZ", "data");
  EXPECT_TRUE(CreateEmptyFile("OLD.SPZ"));
  EXPECT_EQ("", ReadBytes("OLD.SPZ"));
  EXPECT_TRUE(CreateEmptyFile("NEW.SPZ"));
  EXPECT_EQ("", ReadBytes("NEW.SPZ"));
}

// A refusal must come before anything is emptied, so the old bytes are checked as well as the
// result.
TEST_F(ProbeTest, CreateEmptyFileLeavesAReadOnlyFileAlone) {
  WriteBytes("RO.SPZ", "data");
  ASSERT_EQ(0, ::chmod("RO.SPZ", 0444));
  std::filesystem::create_directory("DIR.SPZ");
  EXPECT_FALSE(CreateEmptyFile("RO.SPZ"));
  EXPECT_EQ("data", ReadBytes("RO.SPZ"));
  EXPECT_FALSE(CreateEmptyFile("DIR.SPZ"));
}

// Unlike CreateEmptyFile, a true answer here leaves the old contents in place, so they are still
// there if the replacement never comes.
TEST_F(ProbeTest, PrepareForReplacingNeverEmptiesAFile) {
  WriteBytes("OLD.SPZ", "data");
  WriteBytes("RO.SPZ", "data");
  ASSERT_EQ(0, ::chmod("RO.SPZ", 0444));
  EXPECT_TRUE(PrepareForReplacing("OLD.SPZ"));
  EXPECT_EQ("data", ReadBytes("OLD.SPZ"));
  EXPECT_FALSE(PrepareForReplacing("RO.SPZ"));
  EXPECT_EQ("data", ReadBytes("RO.SPZ"));
  // A missing file is no obstacle, but asking must not leave an empty one under the new name.
  EXPECT_TRUE(PrepareForReplacing("NEW.SPZ"));
  EXPECT_FALSE(Exists("NEW.SPZ")) << "the trial file was left behind";
}

struct NameCase {
  const char* label;
  // A std::string rather than a plain pointer, so that a name can hold a NUL byte; that case gives
  // its length, 6, explicitly.
  std::string name;
  bool safe;
};

// The names with dots are a field followed by an extension. "...PZ" is the field ".." before ".PZ"
// and is refused, while "....PZ" has the field "..." and is an ordinary name.
const NameCase kNames[] = {
    // Plain names of this folder.
    {"book file", "LEXIGRID.BK", true},
    {"no extension", "PUZZLE1", true},
    {"empty field, extension only", ".PZ", true},
    {"three dots as field", "....PZ", true},
    {"blank and high bytes", "MY PUZ\xe9.PZ", true},
    {"temp-like hidden name", ".lexigrid-abc.tmp", true},
    // Folder steps.
    {"empty", "", false},
    {"dot", ".", false},
    {"dot dot", "..", false},
    {"field \"..\" with extension", "...PZ", false},
    {"field \".\" with extension", "..PZ", false},
    {"field \"..\" with long extension", "...SPZ", false},
    // Separators and control bytes.
    {"slash", "SUB/X.PZ", false},
    {"absolute", "/etc/passwd", false},
    {"leading slash", "/X.PZ", false},
    {"backslash", "SUB\\X.PZ", false},
    {"NUL", std::string("X\0Y.PZ", 6), false},
    {"line feed", "X\nY.PZ", false},
    {"carriage return", "X\rY.PZ", false},
    {"unit separator", "X\x1fY.PZ", false},
    {"delete", "X\x7fY.PZ", false},
};

TEST(SafeFileNameTest, AcceptsOnlyPlainNamesOfThisFolder) {
  for (const NameCase& c : kNames) EXPECT_EQ(c.safe, IsSafeFileName(c.name)) << c.label;
}

// SUB/X.PZ really exists and can be written, so a false answer for it must come from the name and
// not from a missing file.
TEST_F(ProbeTest, UnsafeNamesNeverReachTheFileSystem) {
  std::filesystem::create_directory("SUB");
  WriteBytes("SUB/X.PZ", "data");
  for (const NameCase& c : kNames) {
    // The accepted names are skipped because the calls could create files and upset the listing
    // below.
    if (c.safe) continue;
    EXPECT_FALSE(ProbeFile(c.name)) << c.label;
    EXPECT_FALSE(CreateEmptyFile(c.name)) << c.label;
    EXPECT_FALSE(PrepareForReplacing(c.name)) << c.label;
  }
  EXPECT_EQ("data", ReadBytes("SUB/X.PZ"));
  // Only the folder made above may be here: no refused name has left a file behind.
  EXPECT_EQ((std::vector<std::string>{"SUB"}), Names());
  // The empty braces stand for the end iterator, so this counts the entries in SUB and finds X.PZ
  // alone.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator("SUB"), {}));
}

}  // namespace
}  // namespace lexigrid
