// FileBoundsTest.cpp: a game file far larger than its format holds is corrupted at once, for
// every reader, while one at the bound still reads.
#include "files/FileBounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FileFolderTest.h"
#include "files/MakerLine.h"
#include "files/ProgressFile.h"
#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"

namespace lexigrid {
namespace {

class FileBoundsTest : public testing::FileFolderTest {};

const std::string kBook =
    std::string(kBookFileHeader) + "\r\n" + std::string(kMakerLine) + "\r\nCats\r\nCATS\r\n";
const std::string kPuzzle = std::string(kPuzzleFileHeader) + "\r\n" + std::string(kMakerLine) +
                            "\r\n" + std::string(225, 'A') + "\r\nAAA\r\n1\r\n3\r\n3\r\n";
const std::string kProgress = "95\r\n";

struct BoundCase {
  const char* name;
  const char* file;
  std::string bytes;
  std::function<std::int16_t(GameState&)> read;
};

TEST_F(FileBoundsTest, AFileLargerThanAnyGameFileIsCorruptedAndOneAtTheBoundReads) {
  // clang-format off
  const BoundCase kCases[] = {
      {"puzzle file", "P.PZ", kPuzzle, [](GameState& s) { return LoadPuzzleFile(s, "P.PZ"); }},
      {"book", "B.BK", kBook, [](GameState& s) { return ReadBook(s, "B.BK"); }},
      {"progress file", "P.SPZ", kProgress, [](GameState& s) { return ReadProgressFile(s, "P.SPZ"); }},
  };
  // clang-format on
  for (const BoundCase& c : kCases) {
    // The data end at a Ctrl-Z, so padding after one keeps the file readable up to the bound.
    WriteBytes(c.file, c.bytes + "\x1a");
    std::filesystem::resize_file(c.file, kMaxGameFileBytes);
    GameState state;
    EXPECT_EQ(kFileRead, c.read(state)) << c.name << " at the bound";
    // A sparse 2 GB file, as a disk image or a download gone wrong would be.
    std::filesystem::resize_file(c.file, std::uintmax_t{2} << 30);
    EXPECT_EQ(kFileCorrupted, c.read(state)) << c.name << " of 2 GB";
  }
}

TEST_F(FileBoundsTest, AHugeSavedBookRefusesTheSaveAndStays) {
  WriteBytes("LEXIGRID.SBK", kBook);
  std::filesystem::resize_file("LEXIGRID.SBK", std::uintmax_t{2} << 30);
  GameState state;
  EXPECT_FALSE(AppendToBook(state, "LEXIGRID.SBK", "Dogs", "DOGS"));
  EXPECT_EQ(std::uintmax_t{2} << 30, std::filesystem::file_size("LEXIGRID.SBK"));
  EXPECT_EQ((std::vector<std::string>{"LEXIGRID.SBK"}), Names());
}

}  // namespace
}  // namespace lexigrid
