// TextLineFileTest.cpp: line ends, the end marker, cut fields, integer tokens, writing and
// appending.
#include "files/TextLineFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>
#include <vector>

#include "FileFolderTest.h"
#include "files/FileSite.h"

namespace lexigrid {
namespace {

using testing::CatchFatal;
using testing::ScopedWriteCall;
using namespace std::string_literals;

// Runs TextLineFile over real files in the fixture's folder: a test lays bytes down, opens a file
// object for reading, writing, appending or replacing, and compares the fields read, the bytes
// left behind or the fatal error thrown. The larger rule sets are tables of labelled cases, so a
// failure names its case. Some tests put their own function in place of the read or write system
// call, to record sizes or to play a full disk. Such a swap is not tied to one file object, so it
// has to end with the test that made it.
class TextLineFileTest : public testing::FileFolderTest {};

struct LineCase {
  const char* label;
  std::string bytes;
  std::size_t width;
  // May list more fields than the bytes hold: a read past the end gives an empty field, not an
  // error. "AB\r\nC" with a Ctrl-Z after the C gives AB, C and then empty fields, whatever follows
  // the marker.
  std::vector<std::string> fields;  // read one after another with readTextLine(width)
};

// CR ends a line and takes one LF after it along; any other LF is data. So the header with bare
// LFs is one line: its first field is cut at 50 bytes (26 with the first LF, then 24), the rest is
// skipped in search of a CR, and the next field is empty. Literals are split after \x1a because a
// hexadecimal escape would swallow a following D as one more digit.
TEST_F(TextLineFileTest, ReadsFieldsByTheLineRules) {
  // 127 bytes and the CR fill the 128-byte buffer exactly, so the LF of that line end arrives with
  // the next fill. It must still be dropped there, or the second field would read "\nY".
  const std::string x127(127, 'x');
  // clang-format off
  const LineCase kCases[] = {
      // Line ends.
      {"CR LF", "AB\r\nCD\r\n", 50, {"AB", "CD"}},
      {"CR only", "AB\rCD\r", 50, {"AB", "CD"}},
      {"last line without end", "AB\r\nCD", 50, {"AB", "CD"}},
      {"LF only is data", "AB\nCD\n", 50, {"AB\nCD\n"}},
      {"LF only header takes 50 bytes",
       "Lexigrid v1.0 Puzzle File\nCopyright 2026 Lexigrid Team\nLETTERS\n", 50,
       {"Lexigrid v1.0 Puzzle File\nCopyright 2026 Lexigrid ", ""}},
      {"one LF after CR only", "A\r\n\nB\r\n", 50, {"A", "\nB"}},
      {"CR CR LF leaves an empty line", "A\r\r\nB", 50, {"A", "", "B"}},
      {"LF before CR is data", "A\n\rB", 50, {"A\n", "B"}},
      {"other bytes are data", std::string("A\0\t\xff\r\n", 6), 50, {std::string("A\0\t\xff", 4)}},
      // The end marker.
      {"Ctrl-Z mid line", "AB\r\nC\x1a" "D\r\nEF\r\n", 50, {"AB", "C", "", ""}},
      {"Ctrl-Z at a line start", "AB\r\n\x1a" "CD\r\n", 50, {"AB", "", ""}},
      // Cut fields.
      {"long line cut, rest skipped", "ABCDEFG\r\nHI\r\n", 4, {"ABCD", "HI"}},
      {"line of exactly the width", "ABCD\r\nHI", 4, {"ABCD", "HI"}},
      {"width zero skips whole lines", "AB\r\nCD", 0, {"", ""}},
      // Across the 128-byte buffer.
      {"LF of a line end in the next buffer", x127 + "\r\nY", 200, {x127, "Y"}},
      {"line longer than the buffer", std::string(300, 'z') + "\r\nY", 250,
       {std::string(250, 'z'), "Y"}},
  };
  // clang-format on
  for (const LineCase& c : kCases) {
    WriteBytes("LINES.TXT", c.bytes);
    TextLineFile file;
    file.openForReading("LINES.TXT");
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      EXPECT_EQ(c.fields[i], file.readTextLine(c.width)) << c.label << ", field " << i;
    }
    // Holds after the last field because a cut line is passed over up to its end, and because the
    // end marker counts as the end even with bytes behind it.
    EXPECT_TRUE(file.atEnd()) << c.label;
    file.close();
  }
}

struct EndCase {
  const char* label;
  std::string bytes;
  bool atEnd;
};

// An end means no data byte is left before the marker: a lone line end, blank or LF is still
// something to read, so a loop on atEnd() does not lose a last empty line.
TEST_F(TextLineFileTest, AtEndLooksWithoutPassingAnything) {
  // clang-format off
  const EndCase kCases[] = {
      {"empty file", "", true},
      {"only the end marker", "\x1a" "AB", true},
      {"one empty line left", "\r\n", false},
      {"a lone blank left", " ", false},
      {"a lone LF left", "\n", false},
  };
  // clang-format on
  for (const EndCase& c : kCases) {
    WriteBytes("END.TXT", c.bytes);
    TextLineFile file;
    file.openForReading("END.TXT");
    EXPECT_EQ(c.atEnd, file.atEnd()) << c.label;
    // A look that used up a byte would show here: with the single blank, the second answer would
    // turn to true.
    EXPECT_EQ(c.atEnd, file.atEnd()) << c.label << " (asked twice)";
    file.close();
  }
}

struct IntegerCase {
  const char* label;
  std::string bytes;
  std::optional<std::int32_t> value;  // nullopt: error 106
};

// Blanks and control bytes, line ends among them, are skipped before a token and also end it.
// Hexadecimal may fill all 32 bits, so $FFFFFFFF is -1, while decimal 2147483648 is refused. Only
// 32 bytes are kept: 31 zeros and "1xyz" keep the 1 and give 1, but 32 zeros and a 5 give 0. Data
// that ends before any token gives 0, not error 106.
TEST_F(TextLineFileTest, ReadsIntegerTokens) {
  // clang-format off
  const IntegerCase kCases[] = {
      // Decimal and hexadecimal, with and without sign.
      {"blank, number, rest of line", " 42 extra", 42},
      {"hexadecimal", "$1F", 31},
      {"negative hexadecimal", "-$1", -1},
      {"plus sign", "+7", 7},
      {"lower-case hexadecimal", "$ff", 255},
      {"largest", "2147483647", INT32_MAX},
      {"smallest through hexadecimal", "-$80000000", INT32_MIN},
      {"eight hexadecimal digits wrap", "$FFFFFFFF", -1},
      {"leading zeros are not significant", "$000000001", 1},
      // Blanks and control bytes before the token, across lines.
      {"blank lines and a tab first", "\r\n\r\n\t 7\r\n", 7},
      {"token ends at the end marker", "12\x1a" "34", 12},
      {"token ends at a control byte", "12\x01" "34", 12},
      // Only the first 32 bytes of a token count.
      {"32 zeros, then a digit", std::string(32, '0') + "5", 0},
      {"31 zeros, then a digit", std::string(31, '0') + "5", 5},
      {"junk beyond 32 bytes is passed over", std::string(31, '0') + "1xyz", 1},
      // No token: the data end first.
      {"empty file", "", 0},
      {"only blank lines", " \r\n\r\n", 0},
      {"end marker first", "\x1a" "42", 0},
      // Not numbers.
      {"letter inside", "4x2", std::nullopt},
      {"sign alone", "+", std::nullopt},
      {"minus alone", "-", std::nullopt},
      {"dollar alone", "$", std::nullopt},
      {"decimal too large", "2147483648", std::nullopt},
      {"nine hexadecimal digits", "$100000000", std::nullopt},
      {"byte above 127 is part of the token", "1\xe9", std::nullopt},
  };
  // clang-format on
  for (const IntegerCase& c : kCases) {
    WriteBytes("INT.TXT", c.bytes);
    TextLineFile file;
    file.openForReading("INT.TXT");
    if (c.value) {
      EXPECT_EQ(*c.value, file.readIntegerLine()) << c.label;
    } else {
      // The segment and offset are checked beside the number, so a 106 raised at some other place
      // in the file code would not pass.
      const FatalFileError e = CatchFatal([&] { file.readIntegerLine(); });
      EXPECT_EQ(106, e.errorNumber()) << c.label;
      EXPECT_EQ(kFileSegment, e.segment()) << c.label;
      EXPECT_EQ(static_cast<std::uint16_t>(FileSite::IntegerToken), e.offset()) << c.label;
    }
  }
}

// Text and integer reads share one position. The first integer read passes two empty lines, takes
// 5 and drops " five" with its line end; if that line end stayed, the next text read would give an
// empty field instead of NEXT. The CR alone after -3 ends its line just as well.
TEST_F(TextLineFileTest, IntegerLineUsesUpItsLineAndTheEmptyLinesBeforeIt) {
  WriteBytes("MIX.TXT", "\r\n\r\n5 five\r\nNEXT\r\n-3\rLAST");
  TextLineFile file;
  file.openForReading("MIX.TXT");
  EXPECT_EQ(5, file.readIntegerLine());
  EXPECT_EQ("NEXT", file.readTextLine(50));
  EXPECT_EQ(-3, file.readIntegerLine());
  EXPECT_EQ("LAST", file.readTextLine(50));
  EXPECT_TRUE(file.atEnd());
  // Past the end both reads go on answering, with 0 and an empty field, so only atEnd() tells a
  // stored 0 from no data.
  EXPECT_EQ(0, file.readIntegerLine());
  EXPECT_EQ("", file.readTextLine(50));
  file.close();
}

TEST_F(TextLineFileTest, WritesLinesWithCarriageReturnLineFeed) {
  WriteBytes("OUT.TXT", "old contents that must go");
  TextLineFile file;
  file.openForWriting("OUT.TXT");
  file.writeTextLine("AB");
  file.writeTextLine("");
  // The length is given because a string built from the bare literal would stop at its first byte,
  // the NUL. Writing does not filter: NUL, LF and even the end marker go out as they are.
  file.writeTextLine(std::string("\0\n\x1a", 3));
  file.writeIntegerLine(0);
  file.writeIntegerLine(-5);
  file.writeIntegerLine(INT32_MAX);
  file.writeIntegerLine(INT32_MIN);
  file.close();
  // The s suffix keeps the NUL inside the expected text; a plain literal would be compared only up
  // to it.
  EXPECT_EQ("AB\r\n\r\n\0\n\x1a\r\n0\r\n-5\r\n2147483647\r\n-2147483648\r\n"s,
            ReadBytes("OUT.TXT"));
}

TEST_F(TextLineFileTest, OpenForWritingCreatesAMissingFile) {
  TextLineFile file;
  file.openForWriting("NEW.TXT");
  file.writeIntegerLine(1);
  file.close();
  EXPECT_EQ("1\r\n", ReadBytes("NEW.TXT"));
}

std::vector<std::size_t> gWriteSizes;

// Notes the size asked for, then does the real write, so the file's contents can be checked as
// well.
ssize_t RecordingWrite(int fd, const void* bytes, std::size_t count) {
  gWriteSizes.push_back(count);
  return ::write(fd, bytes, count);
}

TEST_F(TextLineFileTest, TouchesTheDiskOncePer128Bytes) {
  gWriteSizes.clear();
  {
    // The block keeps the recorder in place through close(), which writes the remainder, and ends
    // before the file is read back.
    ScopedWriteCall recording(&RecordingWrite);
    TextLineFile file;
    file.openForWriting("BIG.TXT");
    for (int i = 0; i < 30; ++i) file.writeTextLine("12345678");  // 30 lines of 10 bytes
    // 30 lines of 10 bytes make 300: two full buffers (256) have gone out by now, and the last 44
    // wait for close().
    EXPECT_EQ((std::vector<std::size_t>{128, 128}), gWriteSizes) << "before close";
    file.close();
  }
  EXPECT_EQ((std::vector<std::size_t>{128, 128, 44}), gWriteSizes);
  EXPECT_EQ(300u, ReadBytes("BIG.TXT").size());
}

std::vector<std::size_t> gReadSizes;

// Notes what was got, not what was asked for, so the short last block and the empty read at the
// end of the file can be seen.
ssize_t RecordingRead(int fd, void* bytes, std::size_t count) {
  const ssize_t got = ::read(fd, bytes, count);
  gReadSizes.push_back(static_cast<std::size_t>(got));
  return got;
}

TEST_F(TextLineFileTest, ReadsTheDiskOncePer128Bytes) {
  std::string bytes;
  for (int i = 0; i < 30; ++i) bytes += "12345678\r\n";
  WriteBytes("BIG.TXT", bytes);
  gReadSizes.clear();
  const FileReadCall previous = SwapFileReadCall(&RecordingRead);
  TextLineFile file;
  file.openForReading("BIG.TXT");
  // EXPECT rather than ASSERT: a failed ASSERT would return at once and leave the recorder in
  // place for later tests.
  for (int i = 0; i < 30; ++i) EXPECT_EQ("12345678", file.readTextLine(50));
  EXPECT_TRUE(file.atEnd());
  file.close();
  SwapFileReadCall(previous);
  // 300 bytes arrive as 128 + 128 + 44; the 0 is the one read that finds nothing more.
  EXPECT_EQ((std::vector<std::size_t>{128, 128, 44, 0}), gReadSizes);
}

struct AppendCase {
  const char* label;
  std::string before;
  std::string after;  // after appending the line "CD"
};

// The marker is looked for in the last 128 bytes only, and the file is cut at the first one found
// there. A marker followed by 127 bytes is just inside and takes them all with it; one followed by
// 200 stays, and the line goes after the data. No line end is supplied for an unfinished last
// line, so AB becomes ABCD.
TEST_F(TextLineFileTest, AppendsAfterTheDataAndCutsAtAnEndMarker) {
  const std::string x127(127, 'x');
  const std::string x200(200, 'x');
  const AppendCase kCases[] = {
      {"empty file", "", "CD\r\n"},
      {"plain lines", "AB\r\n", "AB\r\nCD\r\n"},
      {"last line without end", "AB", "ABCD\r\n"},
      {"trailing Ctrl-Z removed", "AB\r\n\x1a", "AB\r\nCD\r\n"},
      {"data after the marker cut off", "AB\r\n\x1aJUNK\r\n", "AB\r\nCD\r\n"},
      {"cut at the first of two markers", "AB\x1a\x1a", "ABCD\r\n"},
      {"marker at the first of the last 128 bytes", "yyyyy\x1a" + x127, "yyyyyCD\r\n"},
      {"marker before the last 128 bytes stays", "\x1a" + x200, "\x1a" + x200 + "CD\r\n"},
  };
  for (const AppendCase& c : kCases) {
    WriteBytes("APP.TXT", c.before);
    TextLineFile file;
    file.openForAppending("APP.TXT");
    file.writeTextLine("CD");
    file.close();
    EXPECT_EQ(c.after, ReadBytes("APP.TXT")) << c.label;
  }
}

// The new text gathers in a second file that takes the name at close(), so a reader sees the old
// contents until then. The permissions of the old file must pass to the new one.
TEST_F(TextLineFileTest, ReplacingKeepsTheOldFileUntilClose) {
  WriteBytes("KEEP.TXT", "old\r\n");
  ::chmod("KEEP.TXT", 0640);
  TextLineFile file;
  file.openForReplacing("KEEP.TXT");
  // 202 bytes with the line end, so 128 are already written when the old contents are checked; a
  // shorter line might pass merely by waiting in the buffer.
  file.writeTextLine(std::string(200, 'n'));  // more than one buffer reaches the new file
  EXPECT_EQ("old\r\n", ReadBytes("KEEP.TXT"));
  file.close();
  EXPECT_EQ(std::string(200, 'n') + "\r\n", ReadBytes("KEEP.TXT"));
  EXPECT_EQ((std::vector<std::string>{"KEEP.TXT"}), Names()) << "the new file is gone";
  struct stat info;
  ASSERT_EQ(0, ::stat("KEEP.TXT", &info));
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(0640u, info.st_mode & 07777u);
}

// Going out of scope without close() gives the replacement up: the old file stays and the
// half-made one is removed, although 256 of its 302 bytes were written.
TEST_F(TextLineFileTest, ReplacingThatIsNeverClosedChangesNothing) {
  WriteBytes("KEEP.TXT", "old\r\n");
  {
    TextLineFile file;
    file.openForReplacing("KEEP.TXT");
    file.writeTextLine(std::string(300, 'n'));
  }
  EXPECT_EQ("old\r\n", ReadBytes("KEEP.TXT"));
  EXPECT_EQ((std::vector<std::string>{"KEEP.TXT"}), Names());
}

// A short write: half the bytes are stored and no error is reported, so the caller has to compare
// the count.
ssize_t FullDiskWrite(int fd, const void* bytes, std::size_t count) {
  return ::write(fd, bytes, count / 2);
}

ssize_t NoSpaceWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

TEST_F(TextLineFileTest, FullDiskIsError101AndLeavesTheReplacedFileIntact) {
  const FileWriteCall kFullDisks[] = {&FullDiskWrite, &NoSpaceWrite};
  for (const FileWriteCall fullDisk : kFullDisks) {
    WriteBytes("KEEP.TXT", "old\r\n");
    ScopedWriteCall full(fullDisk);
    TextLineFile file;
    file.openForReplacing("KEEP.TXT");
    // Only 5 bytes, so nothing is written until close(), and the failure comes at the last moment
    // before the new file would take the name.
    file.writeTextLine("new");
    const FatalFileError e = CatchFatal([&] { file.close(); });
    EXPECT_EQ(101, e.errorNumber());
    EXPECT_EQ(static_cast<std::uint16_t>(FileSite::WriteBuffer), e.offset());
    EXPECT_EQ("old\r\n", ReadBytes("KEEP.TXT"));
    EXPECT_EQ((std::vector<std::string>{"KEEP.TXT"}), Names());
  }
}

TEST_F(TextLineFileTest, FullDiskWhileWritingKeepsWhatReachedTheDisk) {
  ScopedWriteCall full(&FullDiskWrite);
  TextLineFile file;
  file.openForWriting("PART.TXT");
  const FatalFileError e = CatchFatal([&] { file.writeTextLine(std::string(130, 'p')); });
  EXPECT_EQ(101, e.errorNumber());
  EXPECT_EQ(std::string(64, 'p'), ReadBytes("PART.TXT"));
}

struct RefusalCase {
  const char* label;
  // A pointer to the opening method, so one loop can try all four ways to open.
  void (TextLineFile::*open)(const std::string&);
  const char* name;
  int errorNumber;
  FileSite site;
};

// A missing file or folder is error 2 and a path that leads through a file is 3, while writing to
// a folder keeps the system's EISDIR. As several openers report 2, the site tells them apart.
TEST_F(TextLineFileTest, RefusedOpensAreFatalWithTheirPlace) {
  WriteBytes("FILE", "x");
  std::filesystem::create_directory("FOLDER");
  const RefusalCase kCases[] = {
      {"read a missing file", &TextLineFile::openForReading, "MISSING", 2,
       FileSite::OpenForReading},
      {"read under a missing folder", &TextLineFile::openForReading, "NONE/X", 2,
       FileSite::OpenForReading},
      {"read under a file", &TextLineFile::openForReading, "FILE/X", 3, FileSite::OpenForReading},
      {"append to a missing file", &TextLineFile::openForAppending, "MISSING", 2,
       FileSite::OpenForAppending},
      {"write a folder", &TextLineFile::openForWriting, "FOLDER", EISDIR, FileSite::OpenForWriting},
      {"replace under a missing folder", &TextLineFile::openForReplacing, "NONE/X", 2,
       FileSite::OpenForReplacing},
  };
  for (const RefusalCase& c : kCases) {
    TextLineFile file;
    // The inner parentheses are needed: a call binds tighter than .* does.
    const FatalFileError e = CatchFatal([&] { (file.*c.open)(c.name); });
    EXPECT_EQ(c.errorNumber, e.errorNumber()) << c.label;
    EXPECT_EQ(kFileSegment, e.segment()) << c.label;
    EXPECT_EQ(static_cast<std::uint16_t>(c.site), e.offset()) << c.label;
  }
}

// 103 means not open, 104 not open for reading, 105 not open for writing. A refused read or write
// leaves the file open, so the close() after it succeeds; closing once more is 103.
TEST_F(TextLineFileTest, ReadingAFileOpenForWritingIsFatal) {
  TextLineFile file;
  EXPECT_EQ(103, CatchFatal([&] { file.readTextLine(5); }).errorNumber());
  file.openForWriting("W.TXT");
  EXPECT_EQ(104, CatchFatal([&] { file.readIntegerLine(); }).errorNumber());
  file.close();
  file.openForReading("W.TXT");
  EXPECT_EQ(105, CatchFatal([&] { file.writeTextLine("x"); }).errorNumber());
  file.close();
  EXPECT_EQ(103, CatchFatal([&] { file.close(); }).errorNumber());
}

}  // namespace
}  // namespace lexigrid
