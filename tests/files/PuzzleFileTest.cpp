// PuzzleFileTest.cpp: loading puzzle files: headers, records, cut fields, the end marker, limits.
#include "files/PuzzleFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FileFolderTest.h"
#include "files/MakerLine.h"
#include "files/ReadResult.h"

namespace lexigrid {
namespace {

// Checks how a puzzle file is turned into the letter line and word records of a GameState. A file
// is two header lines, one letter line, and four lines per word. Tests write such bytes, call
// LoadPuzzleFile and compare the state. A refused or missing file must leave the old puzzle in
// place, while a good one replaces the letter line, the count and the slots it fills. Numbers are
// kept as text, so odd values in them do not make a load fail.
class PuzzleFileTest : public testing::FileFolderTest {};

const std::string kHeader =
    std::string(kPuzzleFileHeader) + "\r\n" + std::string(kMakerLine) + "\r\n";
// One letter for each of 225 cells. The loader does not insist on this length: other tests load a
// shorter line and an empty one.
const std::string kGrid(225, 'Q');

// The numbers are passed as text so that tests can write fields that are too long or not numeric.
std::string Record(const std::string& text, const std::string& start, const std::string& end,
                   const std::string& direction) {
  return text + "\r\n" + start + "\r\n" + end + "\r\n" + direction + "\r\n";
}

// A file content the loader must turn down, with the code it must return.
struct RefusedCase {
  const char* label;
  std::string bytes;
  std::int16_t result;
};

// The header lines are compared exactly, so a trailing blank, other letter case or a blank line in
// front is enough for a refusal. With LF line ends the file holds no CR, so the header does not
// end where it should.
TEST_F(PuzzleFileTest, RefusedFilesLeaveTheStateAlone) {
  const std::string maker(kMakerLine);
  const std::string body = kGrid + "\r\n" + Record("CAT", "1", "3", "3");
  const RefusedCase kCases[] = {
      {"empty file", "", kFileCorrupted},
      {"header with trailing blank", "Lexigrid v1.0 Puzzle File \r\n" + maker + "\r\n" + body,
       kFileCorrupted},
      {"header in other case", "LEXIGRID v1.0 Puzzle File\r\n" + maker + "\r\n" + body,
       kFileCorrupted},
      {"blank line before the header", "\r\n" + kHeader + body, kFileCorrupted},
      {"book header", "Lexigrid v1.0 Puzzle Book File\r\n" + maker + "\r\n" + body, kFileCorrupted},
      {"maker line cut", "Lexigrid v1.0 Puzzle File\r\n" + maker.substr(0, 27) + "\r\n" + body,
       kFileCorrupted},
      {"LF line ends", "Lexigrid v1.0 Puzzle File\n" + maker + "\n" + kGrid + "\n", kFileCorrupted},
  };
  for (const RefusedCase& c : kCases) {
    WriteBytes("P.PZ", c.bytes);
    GameState state;
    // Marks the letter line, the count and the first record, so a load that stores anything before
    // it has checked the header is noticed. ReadBook differs here: it sets its count to 0 for a
    // corrupted book.
    state.gridLine = "KEEP";
    state.puzzleWordCount = 7;
    state.puzzleWords[0].text = "OLD";
    const int descriptors = OpenDescriptorCount();
    EXPECT_EQ(c.result, LoadPuzzleFile(state, "P.PZ")) << c.label;
    EXPECT_EQ(descriptors, OpenDescriptorCount()) << c.label << ": the file was not closed";
    EXPECT_EQ("KEEP", state.gridLine) << c.label;
    EXPECT_EQ(7, state.puzzleWordCount) << c.label;
    EXPECT_EQ("OLD", state.puzzleWords[0].text) << c.label;
  }
}

TEST_F(PuzzleFileTest, MissingReadOnlyAndUnsafeFilesAreNotFound) {
  // Good content, so the files below that do exist cannot be refused for what they hold.
  const std::string good = kHeader + kGrid + "\r\n" + Record("CAT", "1", "3", "3");
  WriteBytes("RO.PZ", good);
  ASSERT_EQ(0, ::chmod("RO.PZ", 0444));
  WriteBytes("...PZ", good);  // a book field ".." names this file
  WriteBytes("..PZ", good);   // and a field "." this one
  const char* kNames[] = {"MISSING.PZ", "RO.PZ", "...PZ", "..PZ", ""};
  for (const char* name : kNames) {
    GameState state;
    state.gridLine = "KEEP";
    EXPECT_EQ(kFileNotFound, LoadPuzzleFile(state, name)) << name;
    EXPECT_EQ("KEEP", state.gridLine) << name;
  }
}

// The expected count is the size of words, so a record too many or too few fails the case as well.
struct LoadCase {
  const char* label;
  std::string body;  // after the two header lines
  std::string gridLine;
  std::vector<PuzzleWord> words;
};

// Texts keep 50 characters and the number fields 4: 12345 becomes 1234, and "1 extra" becomes "1
// ex". The rest of a long line is skipped, so the next field starts on its own line. A record that
// the data end or Ctrl-Z cuts short is kept with empty fields, and an empty line after the last
// record makes an empty one.
TEST_F(PuzzleFileTest, LoadsTheLetterLineAndTheRecords) {
  // 225 + 25 = 250 characters, the longest letter line that is kept. The other letter r makes the
  // part past the grid visible.
  const std::string grid250 = kGrid + std::string(25, 'r');
  const LoadCase kCases[] = {
      {"no words", kGrid + "\r\n", kGrid, {}},
      {"no words, letter line without end", kGrid, kGrid, {}},
      {"nothing after the header", "", "", {}},
      {"two records",
       kGrid + "\r\n" + Record("CAT", "1", "3", "3") + Record("DOG", "34", "94", "1"),
       kGrid,
       {{"CAT", "1", "3", "3"}, {"DOG", "34", "94", "1"}}},
      {"letter line cut to 250",
       grid250 + "TOOLONG\r\n" + Record("CAT", "1", "3", "3"),
       grid250,
       {{"CAT", "1", "3", "3"}}},
      {"fields cut, rest of each line skipped",
       kGrid + "\r\n" + Record(std::string(60, 'W'), "12345", "999999", "1 extra"),
       kGrid,
       {{std::string(50, 'W'), "1234", "9999", "1 ex"}}},
      {"numbers kept as text",
       kGrid + "\r\n" + Record("CAT", "12 ", "$F", "x"),
       kGrid,
       {{"CAT", "12 ", "$F", "x"}}},
      {"empty line after the last record",
       kGrid + "\r\n" + Record("CAT", "1", "3", "3") + "\r\n",
       kGrid,
       {{"CAT", "1", "3", "3"}, {"", "", "", ""}}},
      {"file ends inside a record",
       kGrid + "\r\n" + Record("CAT", "1", "3", "3") + "DOG\r\n34",
       kGrid,
       {{"CAT", "1", "3", "3"}, {"DOG", "34", "", ""}}},
      {"Ctrl-Z inside a record",
       kGrid + "\r\n" + Record("CAT", "1", "3", "3") + "DOG\r\n\x1a" + "34\r\n94\r\n1\r\n",
       kGrid,
       {{"CAT", "1", "3", "3"}, {"DOG", "", "", ""}}},
      {"CR-only line ends", kGrid + "\rCAT\r1\r3\r3\r", kGrid, {{"CAT", "1", "3", "3"}}},
  };
  for (const LoadCase& c : kCases) {
    WriteBytes("P.PZ", kHeader + c.body);
    GameState state;
    EXPECT_EQ(kFileRead, LoadPuzzleFile(state, "P.PZ")) << c.label;
    EXPECT_EQ(c.gridLine, state.gridLine) << c.label;
    // Stops the test on a wrong count, because comparing records after that would only add
    // misleading failures.
    ASSERT_EQ(static_cast<std::int16_t>(c.words.size()), state.puzzleWordCount) << c.label;
    for (std::size_t i = 0; i < c.words.size(); ++i) {
      EXPECT_EQ(c.words[i], state.puzzleWords[i]) << c.label << ", record " << i;
    }
  }
}

TEST_F(PuzzleFileTest, RecordsBeyondTheCountKeepWhatAnEarlierPuzzleLeft) {
  GameState state;
  WriteBytes("LONG.PZ", kHeader + kGrid + "\r\n" + Record("ONE", "1", "2", "3") +
                            Record("TWO", "4", "5", "1"));
  // The letter line of three characters also shows that its length is not checked while loading.
  WriteBytes("SHORT.PZ", kHeader + "ABC\r\n" + Record("NEW", "7", "8", "3"));
  ASSERT_EQ(kFileRead, LoadPuzzleFile(state, "LONG.PZ"));
  ASSERT_EQ(kFileRead, LoadPuzzleFile(state, "SHORT.PZ"));
  EXPECT_EQ("ABC", state.gridLine);
  EXPECT_EQ(1, state.puzzleWordCount);
  EXPECT_EQ((PuzzleWord{"NEW", "7", "8", "3"}), state.puzzleWords[0]);
  // The second load fills slot 0 only. TWO stays behind the count of 1, so readers of the table
  // must stop at puzzleWordCount.
  EXPECT_EQ((PuzzleWord{"TWO", "4", "5", "1"}), state.puzzleWords[1]);
}

// The 30 records past the limit are ignored and the load still succeeds, so the result code does
// not reveal the cut.
TEST_F(PuzzleFileTest, MoreThan100RecordsGiveTheFirst100) {
  std::string bytes = kHeader + kGrid + "\r\n";
  for (int i = 1; i <= 130; ++i)
    bytes += Record("W" + std::to_string(i), std::to_string(i), "1", "1");
  WriteBytes("MANY.PZ", bytes);
  GameState state;
  const int descriptors = OpenDescriptorCount();
  EXPECT_EQ(kFileRead, LoadPuzzleFile(state, "MANY.PZ"));
  // Loading ends before the end of the file here, a path on which the file must be closed too.
  EXPECT_EQ(descriptors, OpenDescriptorCount());
  ASSERT_EQ(kMaxPuzzleWords, state.puzzleWordCount);
  EXPECT_EQ((PuzzleWord{"W1", "1", "1", "1"}), state.puzzleWords[0]);
  EXPECT_EQ((PuzzleWord{"W100", "100", "1", "1"}), state.puzzleWords[99]);
}

}  // namespace
}  // namespace lexigrid
