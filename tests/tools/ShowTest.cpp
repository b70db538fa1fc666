// ShowTest.cpp: show prints what the game's readers make of each of its four file kinds.
#include <gtest/gtest.h>

#include <sstream>

#include "files/MakerLine.h"
#include "tools/maker/FileShow.h"
#include "tests/tools/TestFolder.h"

namespace lexigrid::maker {
namespace {

using testing::CrLf;
using testing::TestFolder;

const std::string kHeaderPz(kPuzzleFileHeader);
const std::string kHeaderBk(kBookFileHeader);
const std::string kMaker(kMakerLine);
const std::string kLetters = [] {
  std::string letters;
  for (int i = 0; i < 225; ++i) letters += static_cast<char>('A' + i % 26);
  return letters;
}();

struct ShowCase {
  const char* name;   // the file's name, which chooses the reader
  std::string bytes;  // its content; empty with exists false for a missing file
  bool exists;
  int status;
  std::vector<std::string> lines;  // the output holds each of these lines
};

TEST(Show, EachFileKindIsReadByTheGamesOwnReader) {
  // clang-format off
  const ShowCase kCases[] = {
      // Puzzle files.
      {"ZOO.PZ", CrLf({kHeaderPz, kMaker, kLetters, "Lion", "34", "94", "1"}), true, 0,
       {"kind: puzzle file", "result: read", "gridLine: " + kLetters, "row 2: PQRSTUVWXYZABCD",
        "puzzleWordCount: 1", "word 1 text: Lion", "word 1 start: 34", "word 1 end: 94",
        "word 1 direction: 1"}},
      {"zoo.pz", CrLf({kHeaderPz, kMaker, kLetters}), true, 0, {"result: read", "puzzleWordCount: 0"}},
      {"BAD.PZ", CrLf({"Lexigrid v1.0 puzzle file", kMaker, kLetters}), true, 1, {"result: corrupted"}},
      {"GONE.PZ", "", false, 2, {"result: not found"}},
      // Books.
      {"LEXIGRID.BK", CrLf({kHeaderBk, kMaker, "Zoo animals", "ZOO", "Space", "SPACE"}), true, 0,
       {"kind: puzzle book", "result: read", "bookCount: 2", "entry 1 title: Zoo animals",
        "entry 1 fileName: ZOO", "entry 2 title: Space", "entry 2 fileName: SPACE"}},
      {"LEXIGRID.SBK", CrLf({kHeaderBk, kMaker, "Space", "SPACE"}), true, 0,
       {"kind: saved book", "result: read", "bookCount: 1", "entry 1 fileName: SPACE"}},
      {"EMPTY.BK", "", true, 1, {"result: corrupted"}},
      // Texts are Latin-1, as the game shows them; show writes them in UTF-8 for the terminal.
      {"CAFE.BK", CrLf({kHeaderBk, kMaker, "Caf\xE9 cr\xE8me", "CAFE"}), true, 0,
       {"entry 1 title: Caf\xC3\xA9 cr\xC3\xA8me"}},
      {"CAFE.PZ", CrLf({kHeaderPz, kMaker, kLetters, "Na\xEFve", "1", "5", "3"}), true, 0,
       {"word 1 text: Na\xC3\xAFve"}},
      // Saved progress files: no header, one number a line.
      {"ZOO.SPZ", CrLf({"95", "2", "333", "393", "1"}), true, 0,
       {"kind: saved progress file", "result: read", "elapsedSeconds: 95", "foundCount: 1",
        "found 1 listIndex: 2", "found 1 startCell: 333", "found 1 endCell: 393",
        "found 1 direction: 1"}},
      {"GONE.SPZ", "", false, 2, {"result: not found"}},
      // A token that is not a number damages the file, as Restore in the game says.
      {"BAD.SPZ", CrLf({"95", "4x2"}), true, 1, {"result: corrupted"}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TestFolder folder;
    if (c.exists) folder.write(c.name, c.bytes);
    std::ostringstream out, err;
    EXPECT_EQ(ShowFile(folder.path(c.name), out, err), c.status) << c.name << "\n" << out.str();
    std::istringstream shown(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(shown, line);) lines.push_back(line);
    for (const std::string& expected : c.lines) {
      bool found = false;
      for (const std::string& line : lines) {
        found = found || line == expected ||
                (expected.rfind("result: stopped", 0) == 0 && line.rfind(expected, 0) == 0);
      }
      EXPECT_TRUE(found) << c.name << ": no line \"" << expected << "\" in\n" << out.str();
    }
  }
}

TEST(Show, AFileOfAnotherKindIsAUsageError) {
  TestFolder folder;
  folder.write("NOTES.TXT", "hello\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(ShowFile(folder.path("NOTES.TXT"), out, err), 2);
  EXPECT_NE(err.str().find("not a .PZ, .BK, .SBK or .SPZ file"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace lexigrid::maker
