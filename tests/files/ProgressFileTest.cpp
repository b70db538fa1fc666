// ProgressFileTest.cpp: saving and restoring the clock count and the found words.
#include "files/ProgressFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FileFolderTest.h"
#include "files/FileSite.h"
#include "files/MakerLine.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/ProgressReplay.h"
#include "model/PuzzleSession.h"
#include "tests/model/WordStores.h"

namespace lexigrid {
namespace {

using testing::CatchFatal;
using testing::ScopedWriteCall;

// Checks the byte format of saved progress and what a failed read or write leaves behind. A file
// holds the clock count and then four numbers for each find, one per line with CR LF. Tests fill a
// GameState through SetFound or place raw bytes in the folder, call WriteProgress or
// ReadProgressFile, and compare the state, the file bytes or the folder's names. Failing reads
// start from a state with marker values, so a partial change shows. The last test runs the whole
// chain: load a puzzle, start it, read progress, replay the finds.
class ProgressFileTest : public testing::FileFolderTest {};

// Copies just the first foundCount slots, because slots of the fixed table past the count are not
// part of the result.
std::vector<FoundWord> Found(const GameState& state) {
  return {state.found.begin(), state.found.begin() + state.foundCount};
}

// Overwrites the front of the table and leaves later slots as they were. The size is not checked
// against the table, so callers must pass a list that fits; the longest here has 40 finds.
void SetFound(GameState& state, std::int32_t elapsed, const std::vector<FoundWord>& found) {
  state.elapsedSeconds = elapsed;
  state.foundCount = static_cast<std::int16_t>(found.size());
  std::copy(found.begin(), found.end(), state.found.begin());
}

// Four words W1..W4; the player finds W3 (index 2 of W1 W2 W3 W4), then W1 (index 0 of
// W1 W2 W4), then W4 (index 1 of W2 W4), and saves at 95 seconds.
const std::vector<FoundWord> kReplayFinds = {
    {2, 302, 332, 3},  // W3
    {0, 300, 345, 1},  // W1
    {1, 524, 494, 4},  // W4
};
// The clock count comes first, then the finds in the order they were made. That order matters,
// because the first number of a find is an index into the words still left at that moment.
const std::string kReplayFile =
    "95\r\n"
    "2\r\n302\r\n332\r\n3\r\n"
    "0\r\n300\r\n345\r\n1\r\n"
    "1\r\n524\r\n494\r\n4\r\n";

TEST_F(ProgressFileTest, WritesAndReadsTheReplayExample) {
  GameState saved;
  SetFound(saved, 95, kReplayFinds);
  ASSERT_TRUE(WriteProgress(saved, "ANIMALS.SPZ"));
  EXPECT_EQ(kReplayFile, ReadBytes("ANIMALS.SPZ"));
  // A fresh state makes sure the values compared below come from the file and not from the state
  // that was saved.
  GameState restored;
  ASSERT_EQ(kFileRead, ReadProgressFile(restored, "ANIMALS.SPZ"));
  EXPECT_EQ(95, restored.elapsedSeconds);
  EXPECT_EQ(kReplayFinds, Found(restored));
}

TEST_F(ProgressFileTest, WritesWideValuesWithTheirSign) {
  GameState state;
  // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an int,
  // so its negation would not be an int literal either. The find holds both 16-bit limits.
  SetFound(state, -2147483647 - 1, {{-1, 32767, -32768, 0}});
  ASSERT_TRUE(WriteProgress(state, "P.SPZ"));
  EXPECT_EQ("-2147483648\r\n-1\r\n32767\r\n-32768\r\n0\r\n", ReadBytes("P.SPZ"));
  // What the game writes it reads back, the smallest count included.
  GameState restored;
  ASSERT_EQ(kFileRead, ReadProgressFile(restored, "P.SPZ"));
  EXPECT_EQ(-2147483647 - 1, restored.elapsedSeconds);
  EXPECT_EQ(Found(state), Found(restored));
  // A state without finds still produces a file: the single line with the clock count.
  GameState none;
  ASSERT_TRUE(WriteProgress(none, "NONE.SPZ"));
  EXPECT_EQ("0\r\n", ReadBytes("NONE.SPZ"));
}

// One file content with the clock count and finds it must produce. The result code is not listed,
// since each of these cases must read successfully.
struct ReadCase {
  const char* label;
  std::string bytes;
  std::int32_t elapsed;
  std::vector<FoundWord> found;
};

// Numbers are taken across line ends, blank lines between them are skipped, and fields missing at
// the end become 0. An empty line after a full record still starts another record, which comes out
// as four zeros. Finds keep their low 16 bits: 70000 - 65536 = 4464, -70000 + 65536 = -4464, $FFFF
// = 65535 becomes -1, and 65536 becomes 0, while the clock count keeps 100000. The Ctrl-Z literal
// is split because a hex escape would otherwise take the digits 332 as well.
TEST_F(ProgressFileTest, ReadsRecordsUntilTheDataEnd) {
  // clang-format off
  const ReadCase kCases[] = {
      {"empty file", "", 0, {}},
      {"seconds only", "95\r\n", 95, {}},
      {"empty line after the last record", "95\r\n2\r\n302\r\n332\r\n3\r\n\r\n", 95,
       {{2, 302, 332, 3}, {0, 0, 0, 0}}},
      {"blank lines between numbers", "95\r\n\r\n2\r\n \r\n302\r\n332\r\n3\r\n", 95, {{2, 302, 332, 3}}},
      {"text after a number", "95 seconds\r\n2 W3\r\n302\r\n332\r\n3\r\n", 95, {{2, 302, 332, 3}}},
      {"record cut short by the end", "95\r\n2\r\n302\r\n", 95, {{2, 302, 0, 0}}},
      {"record cut short by Ctrl-Z", "95\r\n2\r\n302\r\n\x1a" "332\r\n3\r\n", 95, {{2, 302, 0, 0}}},
      {"values beyond 16 bits keep their low 16 bits", "100000\r\n70000\r\n-70000\r\n$FFFF\r\n65536\r\n",
       100000, {{4464, -4464, -1, 0}}},
      {"damaged values reach the table unchanged", "1\r\n-5\r\n1000\r\n0\r\n9\r\n", 1, {{-5, 1000, 0, 9}}},
  };
  // clang-format on
  for (const ReadCase& c : kCases) {
    WriteBytes("P.SPZ", c.bytes);
    GameState state;
    // A stale clock count and one stale find show that a successful read replaces both, even for
    // the empty file, which must give 0 and no finds.
    SetFound(state, 7, {{9, 9, 9, 9}});
    const int descriptors = OpenDescriptorCount();
    ASSERT_EQ(kFileRead, ReadProgressFile(state, "P.SPZ")) << c.label;
    EXPECT_EQ(descriptors, OpenDescriptorCount()) << c.label << ": the file was not closed";
    EXPECT_EQ(c.elapsed, state.elapsedSeconds) << c.label;
    EXPECT_EQ(c.found, Found(state)) << c.label;
  }
}

TEST_F(ProgressFileTest, MissingReadOnlyAndUnsafeFilesAreNotFound) {
  WriteBytes("RO.SPZ", kReplayFile);
  ASSERT_EQ(0, ::chmod("RO.SPZ", 0444));
  // This file exists with good content, so the refusal below must come from its name and not from
  // a failed lookup.
  WriteBytes("...SPZ", kReplayFile);
  const char* kNames[] = {"MISSING.SPZ", "RO.SPZ", "...SPZ", "..SPZ", "SUB/P.SPZ", ""};
  for (const char* name : kNames) {
    GameState state;
    SetFound(state, 7, {{9, 9, 9, 9}});
    EXPECT_EQ(kFileNotFound, ReadProgressFile(state, name)) << name;
    // The result code alone is not enough: a caller's running clock and finds must survive a read
    // that found nothing.
    EXPECT_EQ(7, state.elapsedSeconds) << name;
    EXPECT_EQ((std::vector<FoundWord>{{9, 9, 9, 9}}), Found(state)) << name;
  }
}

// A number may be followed by a blank and text, but a wrong character inside it, as in 9x5 or 3O2
// with a letter O, spoils the whole file. The first case has a good clock count of 95 before the
// bad token, yet the state must still show 7, so nothing may be stored until the whole read has
// succeeded.
TEST_F(ProgressFileTest, DamagedNumbersAndHugeFilesAreCorruptedAndChangeNothing) {
  struct DamagedCase {
    const char* label;
    std::string bytes;
  };
  // clang-format off
  const DamagedCase kCases[] = {
      {"a bad token in a record", "95\r\n2\r\n3O2\r\n"},
      {"a bad clock count", "9x5\r\n"},
      {"a sign without digits in the last field", "95\r\n0\r\n300\r\n314\r\n-\r\n"},
      {"a file larger than any progress file", "95\r\n" + std::string(300 * 1024, ' ')},
  };
  // clang-format on
  for (const DamagedCase& c : kCases) {
    WriteBytes("P.SPZ", c.bytes);
    GameState state;
    SetFound(state, 7, {{9, 9, 9, 9}});
    const int descriptors = OpenDescriptorCount();
    EXPECT_EQ(kFileCorrupted, ReadProgressFile(state, "P.SPZ")) << c.label;
    EXPECT_EQ(descriptors, OpenDescriptorCount()) << c.label << ": the file was not closed";
    EXPECT_EQ(7, state.elapsedSeconds) << c.label;
    EXPECT_EQ((std::vector<FoundWord>{{9, 9, 9, 9}}), Found(state)) << c.label;
  }
}

// The line after the 100th record would make the file corrupted if it were parsed. Success
// therefore proves that reading stops once the table is full.
TEST_F(ProgressFileTest, MoreThan100RecordsGiveTheFirst100AndTheRestIsNotRead) {
  std::string bytes = "60\r\n";
  for (int i = 0; i < 100; ++i) bytes += std::to_string(i) + "\r\n300\r\n301\r\n1\r\n";
  bytes += "not a number\r\n";
  WriteBytes("P.SPZ", bytes);
  GameState state;
  const int descriptors = OpenDescriptorCount();
  ASSERT_EQ(kFileRead, ReadProgressFile(state, "P.SPZ"));
  EXPECT_EQ(descriptors, OpenDescriptorCount());
  ASSERT_EQ(kMaxFoundWords, state.foundCount);
  EXPECT_EQ((FoundWord{99, 300, 301, 1}), state.found[99]);
}

TEST_F(ProgressFileTest, SavingAgainReplacesTheWholeFile) {
  GameState state;
  SetFound(state, 95, kReplayFinds);
  ASSERT_TRUE(WriteProgress(state, "P.SPZ"));
  // The second save is shorter than the first, so leftover bytes of the old file would show up in
  // the comparison.
  SetFound(state, 12, {{0, 300, 301, 1}});
  ASSERT_TRUE(WriteProgress(state, "P.SPZ"));
  EXPECT_EQ("12\r\n0\r\n300\r\n301\r\n1\r\n", ReadBytes("P.SPZ"));
  EXPECT_EQ((std::vector<std::string>{"P.SPZ"}), Names());
}

// Names and files that cannot be written give a plain false, unlike a disk that fills up during
// the write, which raises a fatal error.
TEST_F(ProgressFileTest, WriteGivesFalseBeforeWritingAnything) {
  WriteBytes("RO.SPZ", kReplayFile);
  ASSERT_EQ(0, ::chmod("RO.SPZ", 0444));
  std::filesystem::create_directory("DIR.SPZ");
  GameState state;
  SetFound(state, 12, {{0, 300, 301, 1}});
  const char* kNames[] = {"RO.SPZ", "DIR.SPZ", "...SPZ", "..SPZ", "DIR.SPZ/P.SPZ", ""};
  for (const char* name : kNames) EXPECT_FALSE(WriteProgress(state, name)) << name;
  EXPECT_EQ(kReplayFile, ReadBytes("RO.SPZ"));
  EXPECT_EQ((std::vector<std::string>{"DIR.SPZ", "RO.SPZ"}), Names());
  EXPECT_TRUE(std::filesystem::is_empty("DIR.SPZ"));
}

// Really writes the first half of the bytes and reports the short count, like a disk that fills up
// in the middle of a write.
ssize_t HalfWrite(int fd, const void* bytes, std::size_t count) {
  return ::write(fd, bytes, count / 2);
}

// Writes nothing and fails with ENOSPC, the case of a disk that is already full.
ssize_t NoSpaceWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

TEST_F(ProgressFileTest, FullDiskIsError101AndThePreviousSaveSurvives) {
  const FileWriteCall kFullDisks[] = {&HalfWrite, &NoSpaceWrite};
  for (const FileWriteCall fullDisk : kFullDisks) {
    WriteBytes("P.SPZ", kReplayFile);
    GameState state;
    // Each find takes 3 + 5 + 5 + 3 = 16 bytes, so the file would be 5 + 40 * 16 = 645 bytes long.
    std::vector<FoundWord> many(40, FoundWord{0, 300, 301, 1});  // several buffers' worth
    SetFound(state, 500, many);
    // Installed after the old save is in place, and active to the end of this pass, so it also
    // covers the first save of FIRST.SPZ.
    ScopedWriteCall full(fullDisk);
    const FatalFileError e = CatchFatal([&] { WriteProgress(state, "P.SPZ"); });
    EXPECT_EQ(101, e.errorNumber());
    EXPECT_EQ(static_cast<std::uint16_t>(FileSite::WriteBuffer), e.offset());
    EXPECT_EQ(kReplayFile, ReadBytes("P.SPZ"));
    EXPECT_EQ((std::vector<std::string>{"P.SPZ"}), Names());
    // A first save that fails leaves no file behind.
    EXPECT_EQ(101, CatchFatal([&] { WriteProgress(state, "FIRST.SPZ"); }).errorNumber());
    EXPECT_EQ((std::vector<std::string>{"P.SPZ"}), Names());
  }
}

// The puzzle of the replay example: W1..W4 with the cells their finds record.
const std::string kReplayPuzzle = std::string(kPuzzleFileHeader) + "\r\n" +
                                  std::string(kMakerLine) + "\r\n" + std::string(225, 'Q') +
                                  "\r\n" +
                                  "W1\r\n1\r\n46\r\n1\r\n"
                                  "W2\r\n100\r\n110\r\n3\r\n"
                                  "W3\r\n3\r\n33\r\n3\r\n"
                                  "W4\r\n225\r\n195\r\n4\r\n";

// A progress file cut off at any byte, then restored as Restore does: every find it replays
// is one the whole file holds, in its place, and the word list lost exactly those words.
TEST_F(ProgressFileTest, ACutProgressFileRestoresOnlyTheFindsItHolds) {
  // The finds record a puzzle cell as its number plus 299: W1 runs from 1 to 46 and is found as
  // 300 to 345, W4 from 225 to 195 as 524 to 494.
  WriteBytes("P.PZ", kReplayPuzzle);
  // The word list after the first k finds of the example.
  const std::vector<std::vector<std::string>> kLeft = {
      {"W1", "W2", "W3", "W4"}, {"W1", "W2", "W4"}, {"W2", "W4"}, {"W2"}};
  int wholeRestores = 0;
  // The bound is inclusive, so the last pass uses the uncut file of 52 bytes.
  for (std::size_t cut = 0; cut <= kReplayFile.size(); ++cut) {
    WriteBytes("P.SPZ", kReplayFile.substr(0, cut));
    GameState state;
    ASSERT_EQ(kFileRead, LoadPuzzleFile(state, "P.PZ"));
    // Loading and starting come before the replay, because the replay takes the found words out of
    // state.wordList.
    StartLoadedPuzzle(state);
    // Any cut still reads, since a shortened number is a number and missing fields are 0. Cut at
    // 8, the file gives the find {2, 3, 0, 0}; telling such a find from a real one is left to the
    // replay.
    ASSERT_EQ(kFileRead, ReadProgressFile(state, "P.SPZ")) << "cut at " << cut;
    if (!ReplayFoundWords(state)) {
      EXPECT_EQ(kLeft[0], test::Entries(*state.wordList))
          << "cut at " << cut << ": a refused replay removes nothing";
      continue;
    }
    const std::vector<FoundWord> found = Found(state);
    ASSERT_LE(found.size(), kReplayFinds.size()) << "cut at " << cut;
    EXPECT_TRUE(std::equal(found.begin(), found.end(), kReplayFinds.begin())) << "cut at " << cut;
    EXPECT_EQ(kLeft[found.size()], test::Entries(*state.wordList)) << "cut at " << cut;
    if (found.size() == kReplayFinds.size()) ++wholeRestores;
  }
  // A lower bound and not an exact count: cuts at 50 and 51 lose only the final line end and still
  // hold every digit.
  EXPECT_LE(1, wholeRestores) << "the whole file restores";
}

}  // namespace
}  // namespace lexigrid
