// CheckTest.cpp: check names every kind of problem in small broken puzzle files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "files/MakerLine.h"
#include "tools/maker/MakerCommand.h"
#include "tools/maker/PuzzleCheck.h"
#include "tests/tools/TestFolder.h"

namespace lexigrid::maker {
namespace {

using testing::CrLf;
using testing::TestFolder;
using Lines = std::vector<std::string>;

// A clean puzzle: Q everywhere but CAT along row 0, DOG down column 5 and EMU read
// backward on a down-left diagonal (from its upper right end: U, M, E).
Lines CleanPuzzle() {
  // 225 letters make a grid 15 cells wide and 15 deep. Q occurs in none of the three words, so the
  // filler cannot spell a second reading of one of them.
  std::string grid(225, 'Q');
  // Row and column count from 0, and the letter line runs row by row. The records below number
  // cells from 1 down the columns instead, so the cell at a row and column is column * 15 + row +
  // 1.
  auto at = [&](int row, int col) -> char& {
    return grid[static_cast<std::size_t>(row * 15 + col)];
  };
  at(0, 0) = 'C', at(0, 1) = 'A', at(0, 2) = 'T';
  at(3, 5) = 'D', at(4, 5) = 'O', at(5, 5) = 'G';
  at(8, 10) = 'U', at(9, 9) = 'M', at(10, 8) = 'E';
  // The T of CAT at row 0, column 2 is cell 2 * 15 + 0 + 1 = 31, and the D of DOG at row 3, column
  // 5 is 5 * 15 + 3 + 1 = 79. Emu's ring starts at its U, cell 159, and ends at its E, cell 131,
  // so the word is spelled from the ring's end to its start.
  return {std::string(kPuzzleFileHeader),
          std::string(kMakerLine),
          grid,
          "CAT",
          "1",
          "31",
          "1",
          "DOG",
          "79",
          "81",
          "3",
          "Emu",
          "159",
          "131",
          "4"};
}

// Lines 3.. are the records: record r (from 1), field f (0 text, 1 start, 2 end, 3 code).
std::string& Field(Lines& lines, int record, int field) {
  return lines[static_cast<std::size_t>(3 + (record - 1) * 4 + field)];
}

// One way to spoil the clean puzzle. The expected text is only part of a line, and a broken file
// may report other problems beside it.
struct BrokenCase {
  const char* name;
  std::function<void(Lines&)> breakIt;
  const char* expected;  // a problem line holds this
};

// The broken cases all start from these lines, so this test shows that a problem found there comes
// from the edit and not from the puzzle underneath.
TEST(Check, ACleanPuzzleHasNoProblems) {
  TestFolder folder;
  folder.write("CLEAN.PZ", CrLf(CleanPuzzle()));
  const CheckReport report = CheckPuzzleFile(folder.path("CLEAN.PZ"));
  EXPECT_EQ(report.status, kCheckClean);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
}

TEST(Check, AWordOnTheCellsOfAWordItStandsInsideIsSound) {
  // SEAHORSE along row 10 from cell 11 to cell 116, and words on part of its cells.
  struct NestedCase {
    const char* name;
    Lines records;
  };
  // SEA ends in column 2, cell 2 * 15 + 10 + 1 = 41, and HORSE starts in column 3, cell 56. The
  // inner word comes both before and after the longer one, because the result must not depend on
  // record order.
  const NestedCase kCases[] = {
      {"inner after", {"seahorse", "11", "116", "1", "sea", "11", "41", "1"}},
      {"inner before", {"horse", "56", "116", "1", "seahorse", "11", "116", "1"}},
      {"inner backward", {"seahorse", "11", "116", "1", "Esroh", "56", "116", "1"}},
      {"two inside",
       {"sea", "11", "41", "1", "seahorse", "11", "116", "1", "horse", "56", "116", "1"}},
  };
  for (const auto& c : kCases) {
    TestFolder folder;
    Lines lines = CleanPuzzle();
    // Row 10 starts at index 150. The eight letters end at index 157, just before Emu's E at 158,
    // so the three original words stay whole.
    lines[2].replace(150, 8, "SEAHORSE");
    // The added records follow the three clean ones and so count from record 4.
    lines.insert(lines.end(), c.records.begin(), c.records.end());
    folder.write("NESTED.PZ", CrLf(lines));
    const CheckReport report = CheckPuzzleFile(folder.path("NESTED.PZ"));
    EXPECT_EQ(report.status, kCheckClean) << c.name;
    EXPECT_TRUE(report.problems.empty()) << c.name << ": " << report.problems.front();
  }
}

TEST(Check, EachKindOfProblemIsNamedWithItsFileAndRecord) {
  // clang-format off
  const BrokenCase kCases[] = {
      // The two headers.
      {"header", [](Lines& l) { l[0] = std::string("Lexigrid v1.0 Puzzle File "); }, "line 1 is not the header"},
      {"maker line", [](Lines& l) { l[1] = std::string("Copyright 2026 Someone Else!"); }, "line 2 is not the maker's line"},
      // The letter line.
      {"short grid", [](Lines& l) { l[2].pop_back(); }, "line 3 holds 224 characters"},
      {"lower case", [](Lines& l) { l[2][200] = 'q'; }, "position 201 is not a letter"},
      // Cell numbers and codes.
      {"start 0", [](Lines& l) { Field(l, 1, 1) = std::string("0"); }, "record 1 \"CAT\": start cell \"0\" is not a number 1..225"},
      {"end 226", [](Lines& l) { Field(l, 2, 2) = std::string("226"); }, "record 2 \"DOG\": end cell \"226\""},
      {"not a number", [](Lines& l) { Field(l, 2, 1) = std::string("7x"); }, "start cell \"7x\""},
      {"code 5", [](Lines& l) { Field(l, 1, 3) = std::string("5"); }, "direction code \"5\" is not a number 1..4"},
      {"five digits", [](Lines& l) { Field(l, 1, 1) = std::string("00001"); }, "longer than 4 characters"},
      // The ring's end.
      {"swapped", [](Lines& l) { std::swap(Field(l, 1, 1), Field(l, 1, 2)); }, "start and end are swapped"},
      {"swapped diagonal", [](Lines& l) { std::swap(Field(l, 3, 1), Field(l, 3, 2)); }, "record 3 \"Emu\": cells 131 and 159"},
      {"wrong code", [](Lines& l) { Field(l, 2, 3) = std::string("1"); }, "do not make a ring of code 1"},
      {"off the line", [](Lines& l) { Field(l, 1, 2) = std::string("32"); }, "do not make a ring"},
      // The letters on the line.
      {"misspelt", [](Lines& l) { l[2][1] = 'U'; }, "spell \"CUT\", not the word either way"},
      {"other word", [](Lines& l) { Field(l, 2, 0) = std::string("COD"); }, "record 2 \"COD\""},
      // Exactly once.
      {"twice", [](Lines& l) { l[2].replace(150, 3, "CAT"); }, "can be read 2 times"},
      {"backward twice", [](Lines& l) { l[2].replace(150, 3, "GOD"); }, "record 2 \"DOG\": the word can be read 2 times"},
      {"listed twice", [](Lines& l) { l.insert(l.end(), {"cat", "1", "31", "1"}); }, "record 4 \"cat\": repeats record 1"},
      // A word's Latin-1 text is named in UTF-8, as the game shows it.
      {"accented", [](Lines& l) { Field(l, 1, 0) = std::string("Caf\xE9"); }, "record 1 \"Caf\xC3\xA9\": the word cannot be written"},
      // A word inside another but not on its cells, or on the same cells read the other way.
      // SEAHORSE lies along row 10 from cell 11 to cell 116; row 13 from column 5 on runs
      // from cell 89.
      {"inside another", [](Lines& l) {
         // The second SEA starts at index 13 * 15 + 5 = 200 and covers cells 89 to 119, while the
         // one inside SEAHORSE covers 11 to 41. The record names the separate copy.
         l[2].replace(150, 8, "SEAHORSE");
         l[2].replace(200, 3, "SEA");
         l.insert(l.end(), {"seahorse", "11", "116", "1", "sea", "89", "119", "1"});
       }, "record 5 \"sea\": stands inside record 4 \"seahorse\" (forward or backward) but not on its cells"},
      {"inside, read twice", [](Lines& l) {
         // The same edits as the case before, with another expected text: together the two cases
         // require both problems to be reported for record 5.
         l[2].replace(150, 8, "SEAHORSE");
         l[2].replace(200, 3, "SEA");
         l.insert(l.end(), {"seahorse", "11", "116", "1", "sea", "89", "119", "1"});
       }, "record 5 \"sea\": the word can be read 2 times"},
      {"holds another", [](Lines& l) {
         // Here the shorter word is listed first, so the problem is found at the longer word and
         // worded from its side. HORSE fills columns 5 to 9 of row 13, ending at cell 9 * 15 + 13
         // + 1 = 149.
         l[2].replace(150, 8, "SEAHORSE");
         l[2].replace(200, 5, "HORSE");
         l.insert(l.end(), {"horse", "89", "149", "1", "seahorse", "11", "116", "1"});
       }, "record 5 \"seahorse\": record 4 \"horse\" stands inside this word (forward or backward) but not on its cells"},
      {"inside, off the line", [](Lines& l) {
         // Cells 11 to 13 run down column 0, a proper ring of code 3, but share only the S with
         // SEAHORSE. Sharing one cell does not count as standing on the longer word's cells.
         l[2].replace(150, 8, "SEAHORSE");
         l.insert(l.end(), {"seahorse", "11", "116", "1", "sea", "11", "13", "3"});
       }, "record 5 \"sea\": stands inside record 4 \"seahorse\""},
      {"read backward", [](Lines& l) {
         // Both records name the same eight cells and each word is the other reversed. A shorter
         // word read backward inside a longer one is accepted, as the nested test shows, but a
         // full reversal is not.
         l[2].replace(150, 8, "SEAHORSE");
         l.insert(l.end(), {"esrohaes", "11", "116", "1", "seahorse", "11", "116", "1"});
       }, "record 5 \"seahorse\": is record 4 \"esrohaes\" read backward"},
      // The records themselves.
      {"cut short", [](Lines& l) { l.pop_back(); }, "record 3 \"Emu\": the file ends before"},
      {"no words", [](Lines& l) { l.resize(3); }, "holds no word records"},
      {"long text", [](Lines& l) { Field(l, 1, 0) = "C-A-T" + std::string(50, ' '); }, "longer than 50 characters"},
      {"digits", [](Lines& l) { Field(l, 1, 0) = std::string("C4T"); }, "cannot be written in the letters A-Z"},
      {"101 records", [](Lines& l) {
         // The three clean records and 98 more make 101, one past the limit.
         for (int i = 0; i < 98; ++i) l.insert(l.end(), {"DOG", "79", "81", "3"});
       }, "holds 101 word records; the game reads at most 100"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TestFolder folder;
    // A fresh copy for each case, so one edit cannot carry over into the next.
    Lines lines = CleanPuzzle();
    c.breakIt(lines);
    folder.write("BROKEN.PZ", CrLf(lines));
    const std::string path = folder.path("BROKEN.PZ");
    const CheckReport report = CheckPuzzleFile(path);
    EXPECT_EQ(report.status, kCheckProblems) << c.name;
    bool named = false;
    for (const std::string& line : report.problems) {
      // rfind with position 0 can match only at the start of the line, so this asks whether the
      // line begins with the file's path. It holds for each problem reported, not just the
      // expected one.
      EXPECT_EQ(line.rfind(path + ": ", 0), 0u) << c.name << ": " << line;
      named = named || line.find(c.expected) != std::string::npos;
    }
    EXPECT_TRUE(named) << c.name << ": no problem line holds \"" << c.expected << "\"; got "
                       << (report.problems.empty() ? "none" : report.problems.front());
  }
}

TEST(Check, LfLineEndsReadAsOneLongLineAsTheGameReadsThem) {
  TestFolder folder;
  std::string bytes;
  for (const std::string& line : CleanPuzzle()) bytes += line + "\n";
  // Only the line ends differ from the clean puzzle, so they alone must account for the problems.
  // The file can still be opened, hence a status of problems and not unreadable.
  folder.write("UNIX.PZ", bytes);
  const CheckReport report = CheckPuzzleFile(folder.path("UNIX.PZ"));
  EXPECT_EQ(report.status, kCheckProblems);
}

TEST(Check, AFileTheGameCannotOpenIsUnreadable) {
  TestFolder folder;
  EXPECT_EQ(CheckPuzzleFile(folder.path("MISSING.PZ")).status, kCheckUnreadable);
  folder.write("LOCKED.PZ", CrLf(CleanPuzzle()));
  // permissions() replaces the whole mode by default, so this takes away write access and leaves
  // the file readable by its owner and group. The status expected below means that read access
  // alone is not enough for the check.
  std::filesystem::permissions(folder.path("LOCKED.PZ"), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read);
  const CheckReport locked = CheckPuzzleFile(folder.path("LOCKED.PZ"));
  EXPECT_EQ(locked.status, kCheckUnreadable);
  // Stops the test here if the list is empty, since the next line indexes its first entry.
  ASSERT_FALSE(locked.problems.empty());
  EXPECT_NE(locked.problems[0].find("cannot open"), std::string::npos) << locked.problems[0];
}

TEST(Check, ABookIsCheckedAsThePuzzlesItLists) {
  TestFolder folder;
  folder.write("CLEAN.PZ", CrLf(CleanPuzzle()));
  Lines wrong = CleanPuzzle();
  // The letters on cells 1 to 31 still spell CAT, so record 1 no longer matches its ring.
  Field(wrong, 1, 0) = "COW";
  folder.write("WRONG.PZ", CrLf(wrong));
  const std::string head = std::string(kBookFileHeader) + "\r\n" + std::string(kMakerLine) + "\r\n";
  // After the two head lines a book holds pairs of lines, a title and a puzzle name without its
  // extension. The cases also fix how results combine: a missing puzzle does not stop the check of
  // those after it, and unreadable outranks problems in the final status.
  struct BookCase {
    const char* name;
    std::string bytes;
    int status;
    std::vector<std::string> lines;  // the start of each line printed, in order
  };
  // clang-format off
  const BookCase kCases[] = {
    {"clean", head + "Zoo\r\nCLEAN\r\nZoo again\r\nCLEAN\r\n", kCheckClean, {}},
    {"one puzzle broken", head + "Zoo\r\nCLEAN\r\nFarm\r\nWRONG\r\n", kCheckProblems,
     {folder.path("WRONG.PZ") + ": record 1 \"COW\""}},
    {"an entry outside the folder", head + "Out\r\n../OUTSIDE\r\n", kCheckProblems,
     {folder.path("B.BK") + " entry 1 \"Out\" (../OUTSIDE.PZ): names a file outside"}},
    {"a puzzle missing", head + "Gone\r\nGONE\r\nFarm\r\nWRONG\r\n", kCheckUnreadable,
     {folder.path("GONE.PZ") + ": ", folder.path("WRONG.PZ") + ": record 1"}},
    {"not a book", CrLf(CleanPuzzle()), kCheckUnreadable,
     {folder.path("B.BK") + ": not a puzzle book"}},
  };
  // clang-format on
  for (const BookCase& c : kCases) {
    // Each case overwrites the same book, while CLEAN.PZ and WRONG.PZ stay beside it for the
    // entries to name.
    folder.write("B.BK", c.bytes);
    std::ostringstream out, err;
    EXPECT_EQ(RunMaker({"check", folder.path("B.BK")}, out, err), c.status) << c.name;
    std::istringstream printed(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    // An extra or missing line ends the test here, so the loop below can use one index for both
    // lists.
    ASSERT_EQ(lines.size(), c.lines.size()) << c.name << ":\n" << out.str();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << c.name << ": " << lines[i];
    }
  }
}

}  // namespace
}  // namespace lexigrid::maker
