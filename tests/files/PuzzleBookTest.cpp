// PuzzleBookTest.cpp: reading books, adding saved puzzles and removing them, without losing a book.
#include "files/PuzzleBook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FileFolderTest.h"
#include "files/MakerLine.h"
#include "files/ReadResult.h"

namespace lexigrid {
namespace {

using testing::CatchFatal;
using testing::ScopedWriteCall;

// Checks reading a puzzle book, adding an entry and removing entries, down to the exact bytes left
// on disk. A book is two header lines followed by pairs of lines, a title and a file name.
// AppendToBook and RemoveFromBook read the book into the state's table first, so tests look at
// both the table and the file. The table stops at kMaxBookEntries while a file may hold more, and
// several tests work at that border. Failure tests replace the write call or cut the file, then
// require the old book to be intact and no extra file in the folder.
class PuzzleBookTest : public testing::FileFolderTest {};

// The two lines a book must open with before its entries count. The tests build expected files
// from it, so a comparison also covers the header.
const std::string kHeader =
    std::string(kBookFileHeader) + "\r\n" + std::string(kMakerLine) + "\r\n";

// Lengths are not limited here, so tests can pass fields longer than the reader keeps.
std::string Entry(const std::string& title, const std::string& fileName) {
  return title + "\r\n" + fileName + "\r\n";
}

// Limits the view to bookCount entries, because later slots can still hold entries of an earlier
// read.
std::vector<BookEntry> Entries(const GameState& state) {
  return {state.book.begin(), state.book.begin() + state.bookCount};
}

// The result is part of the case because a corrupted book is also checked for its entries, which
// must be none.
struct ReadCase {
  const char* label;
  std::string bytes;
  std::int16_t result;
  std::vector<BookEntry> entries;
};

// Entries are pairs of lines, and whatever is missing at the data end becomes empty text: a lone
// title gets an empty file name, and one extra empty line gives an entry with both fields empty.
// Titles keep 50 characters and file names 11, so ABCDEFGHIJKL loses its L. The rest of a cut line
// is skipped and does not spill into the next field. Both header lines must match exactly, letter
// case included.
TEST_F(PuzzleBookTest, ReadsEntriesUntilTheDataEnd) {
  // clang-format off
  const ReadCase kCases[] = {
      {"header only", kHeader, kFileRead, {}},
      {"two entries", kHeader + Entry("Animals", "ANIMALS") + Entry("Birds", "BIRDS"), kFileRead,
       {{"Animals", "ANIMALS"}, {"Birds", "BIRDS"}}},
      {"odd number of lines", kHeader + Entry("Animals", "ANIMALS") + "Birds\r\n", kFileRead,
       {{"Animals", "ANIMALS"}, {"Birds", ""}}},
      {"empty line after the last entry", kHeader + Entry("Animals", "ANIMALS") + "\r\n", kFileRead,
       {{"Animals", "ANIMALS"}, {"", ""}}},
      {"title and file name cut", kHeader + Entry(std::string(51, 'T'), "ABCDEFGHIJKL"), kFileRead,
       {{std::string(50, 'T'), "ABCDEFGHIJK"}}},
      {"Ctrl-Z ends the entries", kHeader + Entry("Animals", "ANIMALS") + "\x1a" + Entry("B", "B"),
       kFileRead,
       {{"Animals", "ANIMALS"}}},
      // Corrupted books are read as having no entries.
      {"empty file", "", kFileCorrupted, {}},
      {"puzzle file header", std::string(kPuzzleFileHeader) + "\r\n" + std::string(kMakerLine) + "\r\n",
       kFileCorrupted, {}},
      {"maker line in other case", std::string(kBookFileHeader) + "\r\nCOPYRIGHT 2026 LEXIGRID TEAM\r\n",
       kFileCorrupted, {}},
  };
  // clang-format on
  for (const ReadCase& c : kCases) {
    WriteBytes("LEXIGRID.BK", c.bytes);
    GameState state;
    // A leftover count shows that reading resets it, also when the header is refused: those cases
    // must end with 0 entries.
    state.bookCount = 9;
    const int descriptors = OpenDescriptorCount();
    EXPECT_EQ(c.result, ReadBook(state, "LEXIGRID.BK")) << c.label;
    EXPECT_EQ(descriptors, OpenDescriptorCount()) << c.label << ": the file was not closed";
    EXPECT_EQ(c.entries, Entries(state)) << c.label;
  }
}

TEST_F(PuzzleBookTest, MissingReadOnlyEmptyAndUnsafeNamesAreNotFound) {
  WriteBytes("RO.BK", kHeader);
  ASSERT_EQ(0, ::chmod("RO.BK", 0444));
  // Present with a good header, so only its name can be the reason it is not found.
  WriteBytes("...BK", kHeader);
  const char* kNames[] = {"MISSING.BK", "RO.BK", "", "...BK", "../LEXIGRID.BK"};
  for (const char* name : kNames) {
    GameState state;
    // Unlike a corrupted book, which sets the count to 0, a book that is not found must leave the
    // 9 alone.
    state.bookCount = 9;
    EXPECT_EQ(kFileNotFound, ReadBook(state, name)) << name;
    EXPECT_EQ(9, state.bookCount) << name << ": a missing book leaves the count";
  }
}

// Reading does not clear the table: after the shorter second book, slot 1 still holds Two from the
// first. Code that walks the table must therefore stop at bookCount.
TEST_F(PuzzleBookTest, EntriesBeyondTheCountKeepWhatEarlierReadsLeft) {
  GameState state;
  WriteBytes("A.BK", kHeader + Entry("One", "ONE") + Entry("Two", "TWO"));
  WriteBytes("B.BK", kHeader + Entry("New", "NEW"));
  ASSERT_EQ(kFileRead, ReadBook(state, "A.BK"));
  ASSERT_EQ(kFileRead, ReadBook(state, "B.BK"));
  EXPECT_EQ(1, state.bookCount);
  EXPECT_EQ((BookEntry{"New", "NEW"}), state.book[0]);
  EXPECT_EQ((BookEntry{"Two", "TWO"}), state.book[1]);
}

// Entries past the table's size are dropped without an error, so the result code does not tell a
// caller that the book was longer.
TEST_F(PuzzleBookTest, MoreThan100EntriesGiveTheFirst100) {
  std::string bytes = kHeader;
  for (int i = 1; i <= 120; ++i)
    bytes += Entry("Title " + std::to_string(i), "P" + std::to_string(i));
  WriteBytes("BIG.BK", bytes);
  GameState state;
  const int descriptors = OpenDescriptorCount();
  EXPECT_EQ(kFileRead, ReadBook(state, "BIG.BK"));
  EXPECT_EQ(descriptors, OpenDescriptorCount());
  ASSERT_EQ(kMaxBookEntries, state.bookCount);
  EXPECT_EQ((BookEntry{"Title 100", "P100"}), state.book[99]);
}

TEST_F(PuzzleBookTest, PuzzleBookAndSavedBookShareTheirFormat) {
  WriteBytes("LEXIGRID.SBK", kHeader + Entry("Animals", "ANIMALS"));
  GameState state;
  EXPECT_EQ(kFileRead, ReadBook(state, "LEXIGRID.SBK"));
  EXPECT_EQ(1, state.bookCount);
}

// A save is recognized by its file name alone, compared with letter case. The second ANIMALS adds
// nothing although its title is new, while animals counts as another puzzle.
TEST_F(PuzzleBookTest, FirstSaveCreatesTheBookAndLaterSavesAddOnce) {
  GameState state;
  EXPECT_TRUE(AppendToBook(state, "LEXIGRID.SBK", "Animals", "ANIMALS"));
  EXPECT_EQ(kHeader + Entry("Animals", "ANIMALS"), ReadBytes("LEXIGRID.SBK"));
  EXPECT_EQ(0, state.bookCount) << "the new entry is not added to the table";
  EXPECT_TRUE(AppendToBook(state, "LEXIGRID.SBK", "Birds", "BIRDS"));
  EXPECT_TRUE(AppendToBook(state, "LEXIGRID.SBK", "Animals again", "ANIMALS"));
  EXPECT_TRUE(AppendToBook(state, "LEXIGRID.SBK", "Lower case", "animals"));
  EXPECT_EQ(kHeader + Entry("Animals", "ANIMALS") + Entry("Birds", "BIRDS") +
                Entry("Lower case", "animals"),
            ReadBytes("LEXIGRID.SBK"));
  // The table shows the book as it was read before the last entry was added: Animals and Birds,
  // without the lower case one.
  EXPECT_EQ(2, state.bookCount);
}

// One starting book and the bytes it must hold afterwards. Each of these appends must succeed, so
// no result is listed.
struct AppendCase {
  const char* label;
  std::string before;
  std::string after;  // after adding ("Cats", "CATS")
};

// The expected files show that an append keeps what the reader understood and not the raw bytes. A
// missing line end is supplied, CR alone becomes CR LF, a lone title gets an empty file name line,
// data from Ctrl-Z on is dropped, and long fields are stored cut, so BIRDSBIRDSBIRDS becomes
// BIRDSBIRDSB. Without the supplied line end, the new title would run on from the last file name.
TEST_F(PuzzleBookTest, AppendsAfterTheReadableEntriesOfAnExistingBook) {
  // Filler that puts the Ctrl-Z well before the end of the file. The CATS entry behind it is past
  // the data end, so it must not count as already listed.
  const std::string far = std::string(130, 'x');
  // clang-format off
  const AppendCase kCases[] = {
      // A book the game wrote gains exactly the entry's two lines.
      {"good book", kHeader + Entry("Birds", "BIRDS"), kHeader + Entry("Birds", "BIRDS") + Entry("Cats", "CATS")},
      {"header only", kHeader, kHeader + Entry("Cats", "CATS")},
      {"book ending with Ctrl-Z", kHeader + Entry("Birds", "BIRDS") + "\x1a",
       kHeader + Entry("Birds", "BIRDS") + Entry("Cats", "CATS")},
      {"already listed", kHeader + Entry("Cats", "CATS"), kHeader + Entry("Cats", "CATS")},
      // Damaged data: the new entry still starts on a line of its own and reads back whole.
      {"no final CR LF", kHeader + "Birds\r\nBIR", kHeader + Entry("Birds", "BIR") + Entry("Cats", "CATS")},
      {"file name without its line end", kHeader + "Birds\r\nBIRDS",
       kHeader + Entry("Birds", "BIRDS") + Entry("Cats", "CATS")},
      {"title without its file name", kHeader + "Birds\r\n",
       kHeader + Entry("Birds", "") + Entry("Cats", "CATS")},
      {"Ctrl-Z far from the end", kHeader + Entry("Birds", "BIRDS") + "\x1a" + far + "\r\n" + Entry("Cats", "CATS"),
       kHeader + Entry("Birds", "BIRDS") + Entry("Cats", "CATS")},
      {"CR-only line ends", kHeader + "Birds\rBIRDS\r", kHeader + Entry("Birds", "BIRDS") + Entry("Cats", "CATS")},
      {"long fields are kept as read", kHeader + Entry(std::string(60, 'T'), "BIRDSBIRDSBIRDS"),
       kHeader + Entry(std::string(50, 'T'), "BIRDSBIRDSB") + Entry("Cats", "CATS")},
  };
  // clang-format on
  for (const AppendCase& c : kCases) {
    WriteBytes("S.SBK", c.before);
    GameState state;
    const int descriptors = OpenDescriptorCount();
    EXPECT_TRUE(AppendToBook(state, "S.SBK", "Cats", "CATS")) << c.label;
    EXPECT_EQ(descriptors, OpenDescriptorCount()) << c.label << ": a file was not closed";
    EXPECT_EQ(c.after, ReadBytes("S.SBK")) << c.label;
    EXPECT_EQ((std::vector<std::string>{"S.SBK"}), Names())
        << c.label << ": a file was left behind";
    // Reading the result back proves that the new entry falls on a title line; one line too many
    // or too few before it would pair titles and file names wrongly.
    ASSERT_EQ(kFileRead, ReadBook(state, "S.SBK")) << c.label;
    EXPECT_EQ(1, std::count(state.book.begin(), state.book.begin() + state.bookCount,
                            BookEntry{"Cats", "CATS"}))
        << c.label << ": the entry is offered once";
  }
}

// Builds entries T1/F1, T2/F2 and so on, with both bounds included, so the number in a name is
// also its position when first is 1.
std::string Entries(int first, int last) {
  std::string entries;
  for (int i = first; i <= last; ++i)
    entries += Entry("T" + std::to_string(i), "F" + std::to_string(i));
  return entries;
}

// Holds no expected bytes, since a refused append must leave the book equal to what it was before.
struct RefusalCase {
  const char* label;
  std::string before;
  std::string fileName;
};

// A save the book could not offer back is refused, and the book keeps every byte.
TEST_F(PuzzleBookTest, AppendRefusesWhatRestoreCouldNotOffer) {
  // An empty file is refused, although a missing book is created. With 100 entries listed, a new
  // one would be the 101st, beyond what ReadBook returns. F110 is in the file already but at
  // position 110, so reporting success would promise an entry that a restore cannot show.
  const RefusalCase kCases[] = {
      {"damaged header", "junk\r\n" + Entry("Cats", "CATS"), "DOGS"},
      {"damaged maker line", std::string(kBookFileHeader) + "\r\nCopyright\r\n", "DOGS"},
      {"empty file", "", "DOGS"},
      {"100 entries", kHeader + Entries(1, 100), "DOGS"},
      {"listed only past the 100th", kHeader + Entries(1, 120), "F110"},
  };
  for (const RefusalCase& c : kCases) {
    WriteBytes("S.SBK", c.before);
    GameState state;
    EXPECT_FALSE(AppendToBook(state, "S.SBK", "Dogs", c.fileName)) << c.label;
    EXPECT_EQ(c.before, ReadBytes("S.SBK")) << c.label;
    EXPECT_EQ((std::vector<std::string>{"S.SBK"}), Names()) << c.label;
  }
}

TEST_F(PuzzleBookTest, AFullBookStillSavesAPuzzleItOffers) {
  const std::string full = kHeader + Entries(1, 100);
  WriteBytes("S.SBK", full);
  GameState state;
  // F100 sits in the last slot that is read, so it counts as saved and the file needs no change.
  EXPECT_TRUE(AppendToBook(state, "S.SBK", "T100 again", "F100"));
  EXPECT_EQ(full, ReadBytes("S.SBK"));
  // The other side of the limit: 99 entries leave room for one, which becomes the 100th.
  const std::string almost = kHeader + Entries(1, 99);
  WriteBytes("S.SBK", almost);
  EXPECT_TRUE(AppendToBook(state, "S.SBK", "Cats", "CATS"));
  EXPECT_EQ(almost + Entry("Cats", "CATS"), ReadBytes("S.SBK"));
}

// A saved book that is a link to a file elsewhere: the link is replaced by a book of its
// own, and the file it pointed at keeps its bytes.
TEST_F(PuzzleBookTest, AppendReplacesALinkInsteadOfWritingThroughIt) {
  ASSERT_EQ(0, ::mkdir("ELSEWHERE", 0755));
  const std::string outside = kHeader + Entry("Birds", "BIRDS");
  WriteBytes("ELSEWHERE/BOOK", outside);
  ASSERT_EQ(0, ::symlink("ELSEWHERE/BOOK", "S.SBK"));
  GameState state;
  EXPECT_TRUE(AppendToBook(state, "S.SBK", "Cats", "CATS"));
  EXPECT_EQ(outside, ReadBytes("ELSEWHERE/BOOK"));
  struct stat info;
  // lstat looks at the name itself. stat would follow a link and report a regular file even if the
  // link had been kept.
  ASSERT_EQ(0, ::lstat("S.SBK", &info));
  EXPECT_TRUE(S_ISREG(info.st_mode)) << "the link is still there";
  // The new book starts with the entries read through the link, so replacing the link loses none
  // of them.
  EXPECT_EQ(outside + Entry("Cats", "CATS"), ReadBytes("S.SBK"));
}

TEST_F(PuzzleBookTest, AppendFailsOnlyWhenTheBookCannotBeCreated) {
  WriteBytes("RO.SBK", kHeader);
  ASSERT_EQ(0, ::chmod("RO.SBK", 0444));
  GameState state;
  // A read-only book gives false and keeps its bytes, even though the folder would allow the file
  // to be replaced.
  EXPECT_FALSE(AppendToBook(state, "RO.SBK", "Cats", "CATS"));
  EXPECT_EQ(kHeader, ReadBytes("RO.SBK"));
  const char* kUnsafe[] = {"...SBK", "SUB/S.SBK", ""};
  for (const char* name : kUnsafe) EXPECT_FALSE(AppendToBook(state, name, "Cats", "CATS")) << name;
  // None of the refused names may have created a file or a folder.
  EXPECT_EQ((std::vector<std::string>{"RO.SBK"}), Names());
}

// One starting book and its bytes after the removal. The return value is not listed because it
// must be true in each case, also when nothing matched.
struct RemoveCase {
  const char* label;
  std::string before;
  std::string after;  // after removing "CATS"
};

// Removal writes back the entries as they were read, so the file can change even when CATS is not
// listed: a title of 55 characters comes back with 50, and the Ctrl-Z with the text behind it is
// gone. File names are compared with letter case. LF does not end a line, so Cats, LF and CATS
// together form one title with an empty file name, which is no match and stays.
TEST_F(PuzzleBookTest, RemovesEveryEntryOfTheFileName) {
  const RemoveCase kCases[] = {
      {"listed twice",
       kHeader + Entry("Cats", "CATS") + Entry("Birds", "BIRDS") + Entry("Cats 2", "CATS"),
       kHeader + Entry("Birds", "BIRDS")},
      {"the only entry", kHeader + Entry("Cats", "CATS"), kHeader},
      {"not listed, rewritten as read",
       kHeader + Entry(std::string(55, 'T'), "BIRDSBIRDSBIRDS") + Entry("Dogs", "DOGS") + "\x1a" +
           "junk",
       kHeader + Entry(std::string(50, 'T'), "BIRDSBIRDSB") + Entry("Dogs", "DOGS")},
      {"other letter case stays", kHeader + Entry("Cats", "cats"), kHeader + Entry("Cats", "cats")},
      {"LF line ends in the old book", kHeader + "Cats\nCATS\r\n",
       kHeader + Entry("Cats\nCATS", "")},
  };
  for (const RemoveCase& c : kCases) {
    WriteBytes("S.SBK", c.before);
    GameState state;
    EXPECT_TRUE(RemoveFromBook(state, "S.SBK", "CATS")) << c.label;
    EXPECT_EQ(c.after, ReadBytes("S.SBK")) << c.label;
    EXPECT_EQ((std::vector<std::string>{"S.SBK"}), Names())
        << c.label << ": a file was left behind";
  }
}

// Only the file loses the entry. The table still lists Cats after the call, so a caller that wants
// the shortened list has to read the book again.
TEST_F(PuzzleBookTest, RemoveKeepsTheTableAsRead) {
  WriteBytes("S.SBK", kHeader + Entry("Cats", "CATS") + Entry("Birds", "BIRDS"));
  GameState state;
  ASSERT_TRUE(RemoveFromBook(state, "S.SBK", "CATS"));
  EXPECT_EQ((std::vector<BookEntry>{{"Cats", "CATS"}, {"Birds", "BIRDS"}}), Entries(state));
}

TEST_F(PuzzleBookTest, RemoveChangesNothingInAMissingOrCorruptedBook) {
  // The second line is a title where the maker line belongs, so the book is refused although it
  // lists CATS.
  const std::string corrupted = "Lexigrid v1.0 Puzzle Book\r\n" + Entry("Cats", "CATS");
  WriteBytes("BAD.SBK", corrupted);
  WriteBytes("RO.SBK", kHeader + Entry("Cats", "CATS"));
  ASSERT_EQ(0, ::chmod("RO.SBK", 0444));
  GameState state;
  EXPECT_FALSE(RemoveFromBook(state, "BAD.SBK", "CATS"));
  EXPECT_FALSE(RemoveFromBook(state, "RO.SBK", "CATS"));
  EXPECT_FALSE(RemoveFromBook(state, "MISSING.SBK", "CATS"));
  EXPECT_FALSE(RemoveFromBook(state, "...SBK", "CATS"));
  EXPECT_EQ(corrupted, ReadBytes("BAD.SBK"));
  EXPECT_EQ(kHeader + Entry("Cats", "CATS"), ReadBytes("RO.SBK"));
  // Removing from a missing book must not create it, unlike adding to one.
  EXPECT_EQ((std::vector<std::string>{"BAD.SBK", "RO.SBK"}), Names());
}

// Fails without writing a byte, as a disk with no room left does.
ssize_t NoSpaceWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

TEST_F(PuzzleBookTest, FullDiskWhileRemovingLeavesTheBookAsItWas) {
  const std::string before = kHeader + Entry("Cats", "CATS") + Entry("Birds", "BIRDS");
  WriteBytes("S.SBK", before);
  GameState state;
  // Installed after the book is in place, so the failure hits the rewrite done by the removal.
  ScopedWriteCall full(&NoSpaceWrite);
  EXPECT_EQ(101, CatchFatal([&] { RemoveFromBook(state, "S.SBK", "CATS"); }).errorNumber());
  EXPECT_EQ(before, ReadBytes("S.SBK"));
  EXPECT_EQ((std::vector<std::string>{"S.SBK"}), Names());
}

// The game's own saves can take a saved book past the table's 100 entries: adding and
// removing must then still see, and keep, every entry of the file.
TEST_F(PuzzleBookTest, EntriesPastTheHundredthAreNeitherDoubledNorLost) {
  // Holds 20 entries more than the table can, so whatever was handled through the table alone
  // would lose F101 to F120.
  std::string entries;
  for (int i = 1; i <= 120; ++i) entries += Entry("T" + std::to_string(i), "F" + std::to_string(i));
  WriteBytes("S.SBK", kHeader + entries);
  GameState state;
  EXPECT_FALSE(AppendToBook(state, "S.SBK", "T110 again", "F110")) << "restore could not offer it";
  // F50 lies within the first 100 and counts as saved under its old title, so nothing is written
  // twice.
  EXPECT_TRUE(AppendToBook(state, "S.SBK", "T50 again", "F50"));
  EXPECT_EQ(kHeader + entries, ReadBytes("S.SBK")) << "an entry is never doubled";

  EXPECT_TRUE(RemoveFromBook(state, "S.SBK", "F1"));
  std::string kept;
  // Starts at 2 because F1 is the entry removed. The other 119 must stay in their old order,
  // including those the table never held.
  for (int i = 2; i <= 120; ++i) kept += Entry("T" + std::to_string(i), "F" + std::to_string(i));
  EXPECT_EQ(kHeader + kept, ReadBytes("S.SBK"));
  // Still 100 although the file now has 119 entries: the table is filled before the removal and is
  // not updated by it.
  EXPECT_EQ(kMaxBookEntries, state.bookCount) << "the table keeps the entries as read";
}

// Passes on half of the bytes and returns that smaller count, so the caller sees a write that
// succeeded only in part.
ssize_t HalfWrite(int fd, const void* bytes, std::size_t count) {
  return ::write(fd, bytes, count / 2);
}

// The disk filling up while a save adds its entry: the game stops with error 101 as before,
// and the book keeps every byte, so a later save still starts on a line of its own.
TEST_F(PuzzleBookTest, FullDiskWhileAppendingLeavesTheBookAsItWas) {
  const struct {
    const char* label;
    FileWriteCall call;
  } kCalls[] = {{"short write", &HalfWrite}, {"no space", &NoSpaceWrite}};
  const std::string before = kHeader + Entries(1, 5);
  for (const auto& c : kCalls) {
    WriteBytes("S.SBK", before);
    GameState state;
    {
      // The inner block ends the replacement of the write call, so the append further down runs
      // with the real one.
      ScopedWriteCall full(c.call);
      EXPECT_EQ(101,
                CatchFatal([&] { AppendToBook(state, "S.SBK", "Cats", "CATS"); }).errorNumber())
          << c.label;
    }
    EXPECT_EQ(before, ReadBytes("S.SBK")) << c.label;
    EXPECT_EQ((std::vector<std::string>{"S.SBK"}), Names()) << c.label;
    // Uses the same state after the fatal error: neither the state nor the folder may keep
    // anything that blocks the next save.
    EXPECT_TRUE(AppendToBook(state, "S.SBK", "Cats", "CATS")) << c.label;
    EXPECT_EQ(before + Entry("Cats", "CATS"), ReadBytes("S.SBK")) << c.label;
  }
}

// A saved book cut off at any byte, as a crash or a full disk of another program may leave
// it: a save that reports success is offered by the next restore, exactly once.
TEST_F(PuzzleBookTest, ASaveIntoABookCutAtAnyByteIsOfferedOrRefused) {
  const std::string whole = kHeader + Entry("Animals", "ANIMALS") + Entry("Birds", "BIRDS");
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    // BIRDS is the last entry of the whole book and CATS is not in it. A cut that leaves BIR makes
    // BIRDS a new entry to add, while a cut that keeps BIRDS whole makes it one already listed;
    // both must end with a single match.
    for (const char* name : {"BIRDS", "CATS"}) {
      WriteBytes("S.SBK", whole.substr(0, cut));
      GameState state;
      const bool saved = AppendToBook(state, "S.SBK", "Saved", name);
      // Fills the table from the file again, as a restore would, because the append leaves the
      // table without the new entry.
      const std::int16_t read = ReadBook(state, "S.SBK");
      const auto offered = std::count_if(state.book.begin(), state.book.begin() + state.bookCount,
                                         [&](const BookEntry& e) { return e.fileName == name; });
      if (saved) {
        EXPECT_EQ(kFileRead, read) << "cut at " << cut << ", " << name;
        EXPECT_EQ(1, offered) << "cut at " << cut << ", " << name;
      } else {
        EXPECT_EQ(whole.substr(0, cut), ReadBytes("S.SBK")) << "cut at " << cut << ", " << name;
        // Works in one direction only: a cut inside the header may be refused, but a cut at its
        // end or later must save. A shorter cut that still saves is checked by the branch above.
        EXPECT_LT(cut, kHeader.size()) << "cut at " << cut << ": only a damaged header refuses";
      }
    }
  }
}

TEST_F(PuzzleBookTest, FullDiskAtTheFirstSaveLeavesNoSavedBook) {
  GameState state;
  {
    ScopedWriteCall full(&NoSpaceWrite);
    EXPECT_EQ(101, CatchFatal([&] { AppendToBook(state, "S.SBK", "Cats", "CATS"); }).errorNumber());
  }
  // An empty file left here would count as corrupted, and later saves into it would be refused.
  // With no file at all, the next save creates the book.
  EXPECT_TRUE(Names().empty()) << "no empty or headless book is left to be corrupted later";
  EXPECT_TRUE(AppendToBook(state, "S.SBK", "Cats", "CATS"));
  EXPECT_EQ(kHeader + Entry("Cats", "CATS"), ReadBytes("S.SBK"));
}

}  // namespace
}  // namespace lexigrid
