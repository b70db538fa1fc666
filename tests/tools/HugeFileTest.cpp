// HugeFileTest.cpp: check, show and print call a 2 GB file named like a game file corrupted at
// once, as the game does, instead of reading it through.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "files/MakerLine.h"
#include "tests/tools/TestFolder.h"
#include "tools/maker/FileShow.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/maker/PuzzlesToPrint.h"

namespace lexigrid::maker {
namespace {

using testing::CrLf;
using testing::TestFolder;

// Writes one file of each kind with ordinary opening lines, stretches all three to 2 GB, and
// expects the corrupted answer from check, show and print; print is given only the .PZ and the
// .BK.
TEST(HugeFile, CheckShowAndPrintCallItCorrupted) {
  TestFolder folder;
  const std::string kBk(kBookFileHeader), kPz(kPuzzleFileHeader), kMaker(kMakerLine);
  folder.write("HUGE.PZ", CrLf({kPz, kMaker, std::string(225, 'A'), "AAA", "1", "31", "3"}));
  folder.write("HUGE.BK", CrLf({kBk, kMaker, "Huge", "HUGE"}));
  folder.write("HUGE.SPZ", CrLf({"95"}));
  // Growing a file this way fills it with zero bytes after the lines already written. The shift is
  // done in uintmax_t because 2 << 30 is 2147483648, one more than a 32-bit int can hold.
  for (const char* name : {"HUGE.PZ", "HUGE.BK", "HUGE.SPZ"})
    std::filesystem::resize_file(folder.path(name), std::uintmax_t{2} << 30);

  EXPECT_EQ(CheckPuzzleFile(folder.path("HUGE.PZ")).status, kCheckUnreadable);
  for (const char* name : {"HUGE.PZ", "HUGE.BK", "HUGE.SPZ"}) {
    std::ostringstream out, err;
    ShowFile(folder.path(name), out, err);
    EXPECT_NE(out.str().find("result: corrupted"), std::string::npos) << name << ": " << out.str();
  }
  for (const char* name : {"HUGE.PZ", "HUGE.BK"}) {
    const PuzzlesToPrint found = ReadPuzzlesToPrint({folder.path(name)});
    EXPECT_TRUE(found.puzzles.empty()) << name;
    // An ASSERT, since the next line indexes the first warning and must not run on an empty list.
    ASSERT_EQ(found.warnings.size(), 1u) << name;
    EXPECT_NE(found.warnings[0].find(": corrupted"), std::string::npos) << found.warnings[0];
  }
}

}  // namespace
}  // namespace lexigrid::maker
