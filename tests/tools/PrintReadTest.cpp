// PrintReadTest.cpp: what print reads from books and puzzle files, and what it skips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/MakerLine.h"
#include "tests/tools/TestFolder.h"
#include "tools/maker/PuzzlesToPrint.h"

namespace lexigrid::maker {
namespace {

using testing::CrLf;
using testing::TestFolder;

// Checks how a list of book and puzzle files becomes printable puzzles plus warnings. Each test
// writes small files into its own folder, reads them in one call, and compares titles, letters,
// words and warning texts. Books hold pairs of lines, a title and a puzzle name without extension.
// An input that cannot be used costs one warning and does not stop the ones after it.
const std::string kPz(kPuzzleFileHeader);
const std::string kBk(kBookFileHeader);
const std::string kMaker(kMakerLine);

// Only the first byte of letter is used, repeated to fill the 225 cells, so a test can tell from
// the letters which file was read. Each word takes four lines, its text and three numbers, which
// are the same for every word.
std::string Puzzle(const std::string& letter, const std::vector<std::string>& words) {
  std::vector<std::string> lines = {kPz, kMaker, std::string(225, letter[0])};
  for (const std::string& word : words) {
    lines.insert(lines.end(), {word, "1", "31", "3"});
  }
  return CrLf(lines);
}

std::vector<std::string> Titles(const PuzzlesToPrint& found) {
  std::vector<std::string> titles;
  for (const auto& puzzle : found.puzzles) titles.push_back(puzzle.title);
  return titles;
}

TEST(PrintRead, ABookPrintsItsReadablePuzzlesInItsOrderAndNamesEachOneSkipped) {
  TestFolder folder;
  folder.write("ZOO.PZ", Puzzle("Z", {"Lion", "Polar bear"}));
  folder.write("SEA.PZ", Puzzle("S", {"Eel"}));
  // Ends after two lines, with no letters or words, so it exists but cannot be read as a puzzle.
  folder.write("BROKEN.PZ", CrLf({"Lexigrid v1.0 puzzle file", kMaker}));
  folder.write("LEXIGRID.BK", CrLf({kBk, kMaker, "Sea life", "SEA", "Gone", "GONE", "Broken",
                                    "BROKEN", "Zoo", "ZOO", "Up a level", "../ZOO"}));
  const PuzzlesToPrint found = ReadPuzzlesToPrint({folder.path("LEXIGRID.BK")});
  EXPECT_EQ(Titles(found), (std::vector<std::string>{"Sea life", "Zoo"}));
  ASSERT_EQ(found.puzzles.size(), 2u);
  EXPECT_EQ(found.puzzles[1].letters, std::string(225, 'Z'));
  // Only the word texts come back; the three number lines after each are not taken for words.
  EXPECT_EQ(found.puzzles[1].words, (std::vector<std::string>{"Lion", "Polar bear"}));
  // Warnings follow book order, and entry numbers count from 1 over all entries, skipped ones
  // included: Gone is 2 and Broken is 3 though only one puzzle printed before them. The assertion
  // also guards the indexing below.
  ASSERT_EQ(found.warnings.size(), 3u);
  EXPECT_NE(found.warnings[0].find("entry 2 \"Gone\" (GONE.PZ): not found"), std::string::npos)
      << found.warnings[0];
  EXPECT_NE(found.warnings[1].find("entry 3 \"Broken\" (BROKEN.PZ): corrupted"), std::string::npos)
      << found.warnings[1];
  // A name that leaves the book's folder is never opened.
  EXPECT_NE(found.warnings[2].find("(../ZOO.PZ): names a file outside the book's folder"),
            std::string::npos)
      << found.warnings[2];
}

TEST(PrintRead, PuzzleFilesAreTitledByTheirNamesAndBooksAndFilesMix) {
  TestFolder folder;
  folder.write("ZOO.PZ", Puzzle("Z", {"Lion"}));
  folder.write("sea.pz", Puzzle("S", {"Eel"}));
  folder.write("ONE.BK", CrLf({kBk, kMaker, "Zoo animals", "ZOO"}));
  const PuzzlesToPrint found =
      ReadPuzzlesToPrint({folder.path("sea.pz"), folder.path("ONE.BK"), folder.path("ZOO.PZ")});
  // Output follows the order of the inputs. ZOO.PZ appears twice, once under the book's title and
  // once under its own file name, so repeats are not merged. The lower-case extension is accepted
  // and the name keeps its case.
  EXPECT_EQ(Titles(found), (std::vector<std::string>{"sea", "Zoo animals", "ZOO"}));
  EXPECT_TRUE(found.warnings.empty());
}

TEST(PrintRead, ABookThatCannotBeReadIsNamedAndTheOtherInputsStillPrint) {
  TestFolder folder;
  folder.write("ZOO.PZ", Puzzle("Z", {"Lion"}));
  // The second line differs from the maker line, which is enough for the whole book to be refused.
  folder.write("BAD.BK", CrLf({kBk, "Copyright 2026 Someone Else!"}));
  const PuzzlesToPrint found =
      ReadPuzzlesToPrint({folder.path("GONE.BK"), folder.path("BAD.BK"),
                          folder.path("nowhere/ZOO.PZ"), folder.path("ZOO.PZ")});
  EXPECT_EQ(Titles(found), (std::vector<std::string>{"ZOO"}));
  ASSERT_EQ(found.warnings.size(), 3u);
  EXPECT_NE(found.warnings[0].find("GONE.BK: not found; nothing printed from it"),
            std::string::npos);
  EXPECT_NE(found.warnings[1].find("BAD.BK: corrupted; nothing printed from it"),
            std::string::npos);
  // A puzzle file given directly is reported as skipped, while a book's warning says nothing was
  // printed from it.
  EXPECT_NE(found.warnings[2].find("nowhere/ZOO.PZ: not found; skipped"), std::string::npos);
}

TEST(PrintRead, ReadOnlyBooksAndPuzzlesPrintSinceNothingIsWritten) {
  TestFolder folder;
  folder.write("ZOO.PZ", Puzzle("Z", {"Lion"}));
  folder.write("ONE.BK", CrLf({kBk, kMaker, "Zoo animals", "ZOO"}));
  for (const char* name : {"ZOO.PZ", "ONE.BK"}) {
    // The default option replaces the permissions outright, so no write bit remains for anyone.
    std::filesystem::permissions(folder.path(name), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
  }
  const PuzzlesToPrint found = ReadPuzzlesToPrint({folder.path("ONE.BK"), folder.path("ZOO.PZ")});
  EXPECT_EQ(Titles(found), (std::vector<std::string>{"Zoo animals", "ZOO"}));
  EXPECT_TRUE(found.warnings.empty());
  // The folder must hold just the two inputs afterwards, so a temporary or lock file would fail
  // here.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"ONE.BK", "ZOO.PZ"}))
      << "nothing left behind";
}

TEST(PrintRead, TextsKeepTheirBytesAndWarningsShowNoControlCharacters) {
  TestFolder folder;
  // The last e is written \x65 because a hex escape takes in every hex digit that follows: \xE9e
  // would be read as one oversized value.
  folder.write("CAFE.PZ", Puzzle("\xC9", {"Caf\xE9", "Cr\xE8me br\xFBl\xE9\x65"}));
  // The second entry's file does not exist, which brings its title, with an escape character in
  // it, into a warning.
  folder.write("MENU.BK", CrLf({kBk, kMaker, "Caf\xE9 menu", "CAFE", "\x1B[31mred", "GONE"}));
  const PuzzlesToPrint found = ReadPuzzlesToPrint({folder.path("MENU.BK")});
  ASSERT_EQ(found.puzzles.size(), 1u);
  EXPECT_EQ(found.puzzles[0].title, "Caf\xE9 menu");
  EXPECT_EQ(found.puzzles[0].letters, std::string(225, '\xC9'));
  EXPECT_EQ(found.puzzles[0].words,
            (std::vector<std::string>{"Caf\xE9", "Cr\xE8me br\xFBl\xE9\x65"}));
  ASSERT_EQ(found.warnings.size(), 1u);
  EXPECT_EQ(found.warnings[0].find('\x1B'), std::string::npos) << found.warnings[0];
  // Only the control byte becomes a question mark; the printable rest of the title stays, so the
  // entry can still be recognised.
  EXPECT_NE(found.warnings[0].find("\"?[31mred\""), std::string::npos) << found.warnings[0];
}

}  // namespace
}  // namespace lexigrid::maker
