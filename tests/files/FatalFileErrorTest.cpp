// FatalFileErrorTest.cpp: the fatal message's text and the numbers given to system refusals.
#include "files/FatalFileError.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "files/FileSite.h"

namespace lexigrid {
namespace {

struct MessageCase {
  int errorNumber;
  std::uint16_t segment;
  std::uint16_t offset;
  const char* text;
};

TEST(FatalFileErrorTest, MessageNamesNumberAndPlaceInUpperCaseHex) {
  const MessageCase kCases[] = {
      {101, 0x0001, 0x02A4, "Runtime error 101 at 0001:02A4."},
      {2, 0x0000, 0x0000, "Runtime error 2 at 0000:0000."},
      {106, 0xABCD, 0x00EF, "Runtime error 106 at ABCD:00EF."},
      {21, 0xFFFF, 0x1000, "Runtime error 21 at FFFF:1000."},
  };
  for (const MessageCase& c : kCases) {
    const FatalFileError e(c.errorNumber, c.segment, c.offset);
    EXPECT_EQ(c.text, e.message());
    EXPECT_STREQ(c.text, e.what());
    EXPECT_EQ(c.errorNumber, e.errorNumber()) << c.text;
    EXPECT_EQ(c.segment, e.segment()) << c.text;
    EXPECT_EQ(c.offset, e.offset()) << c.text;
  }
}

// The platform's one catch sees the file error as its fatal error, number and text intact.
TEST(FatalFileErrorTest, IsCaughtAsTheFatalErrorWithItsNumberAndText) {
  try {
    throw FatalFileError(101, 0x0001, 0x02A4);
  } catch (const FatalError& e) {
    EXPECT_EQ(101, e.errorNumber());
    EXPECT_EQ("Runtime error 101 at 0001:02A4.", e.message());
  }
}

struct ErrnoCase {
  int errnoValue;
  int errorNumber;
};

TEST(FatalFileErrorTest, SystemRefusalsGetTheGamesNumbers) {
  // clang-format off
  const ErrnoCase kCases[] = {
      {ENOENT, 2},   {ENOTDIR, 3},     {EMFILE, 4}, {ENFILE, 4},
      {EACCES, 5},   {EPERM, 5},       {EROFS, 5},  {ENOSPC, 101},
      {EDQUOT, 101}, {EISDIR, EISDIR}, {ENAMETOOLONG, ENAMETOOLONG},
      // Numbers of the system's that the game's numbers above would misname move aside.
      {EIO, 155},    {EINTR, 154},     {ESRCH, 153}, {ENETUNREACH, 201}, {EISCONN, 206},
  };
  // clang-format on
  for (const ErrnoCase& c : kCases)
    EXPECT_EQ(c.errorNumber, FileErrorNumber(c.errnoValue)) << c.errnoValue;
}

TEST(FatalFileErrorTest, EachNumberIsToldInItsOwnWords) {
  struct TextCase {
    int errnoValue;
    const char* text;
  };
  // clang-format off
  const TextCase kCases[] = {
      {EACCES, "permission denied"}, {EMFILE, "too many files are open"},
      {ENOSPC, "the disk is full"},  {EIO, "Input/output error"},
      {EINTR, "Interrupted system call"}, {EISDIR, "Is a directory"},
  };
  // clang-format on
  for (const TextCase& c : kCases)
    EXPECT_EQ(c.text, FileErrorText(FileErrorNumber(c.errnoValue))) << c.errnoValue;
}

}  // namespace
}  // namespace lexigrid
