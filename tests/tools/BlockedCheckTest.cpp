// BlockedCheckTest.cpp: check and new with the blocked-word lists: the shipped one, the data
// folder's and --blocked FILE, found and read as a user's maker finds and reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "files/MakerLine.h"
#include "tests/tools/TestFolder.h"
#include "tools/maker/BlockedWordList.h"
#include "tools/maker/MakerCommand.h"
#include "tools/maker/PuzzleCheck.h"

namespace lexigrid::maker {
namespace {

namespace fs = std::filesystem;
using testing::CrLf;
using testing::TestFolder;

const fs::path kSource = LEXIGRID_SOURCE_ROOT;
// Built from kSource, so it must stay below it: globals in one source file are initialised in the
// order they are written.
const fs::path kFixtures = kSource / "tests" / "tools" / "fixtures";

// Reads the list straight from the source tree instead of through LoadBlockedWords, so words from
// a data folder cannot slip into what the tests compare against.
std::vector<std::string> ShippedWords() {
  std::ifstream in(kSource / "resources" / kBlockedListName, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return ParseBlockedList(content.str(), kBlockedListName).words;
}

// The word a check line names as blocked, or empty.
std::string NamedWord(const std::string& line) {
  const std::string mark = "the blocked word \"";
  const std::size_t at = line.find(mark);
  if (at == std::string::npos) return {};
  const std::size_t from = at + mark.size();
  // The search for the closing quote starts after the opening one, which is part of mark: the
  // blocked word "NEWT" from cell 7 gives NEWT.
  return line.substr(from, line.find('"', from) - from);
}

// Sets an environment variable for its lifetime, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The value is copied because setenv may invalidate what getenv returned. old_ holds no value
    // when the variable was not set, and the destructor then unsets it instead of leaving it set
    // to nothing.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct Ran {
  int status = -1;
  std::string out, err;
};

// Runs the command inside this process, so a ScopedEnv alive in the caller is in force for the
// maker too. args starts at the subcommand, with no program name in front.
Ran Maker(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  Ran run;
  run.status = RunMaker(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

TEST(BlockedCheck, AnOldBundledPuzzleIsCaughtNamingWordCellAndDirection) {
  // Made before the list: crossing words spell a blocked word up column 1 of the birds, and
  // filler spells a palindrome down a column of the castle.
  struct Case {
    const char* file;
    const char* where;
  };
  // Cells are numbered from 1 down the columns, 15 to a column: row 10 of column 9 is 8 * 15 + 10
  // = 130, and row 12 of column 1 is 12.
  const Case kCases[] = {
      {"OLDBIRDS.PZ", "from cell 12 (row 12, column 1) reading up"},
      {"OLDCASTLE.PZ", "from cell 130 (row 10, column 9) reading down"},
  };
  const std::vector<std::string> shipped = ShippedWords();
  for (const Case& c : kCases) {
    const std::string path = (kFixtures / c.file).string();
    const Ran run = Maker({"check", path});
    EXPECT_EQ(run.status, kExitFailed) << c.file << run.out << run.err;
    ASSERT_NE(run.out.find(c.where), std::string::npos) << c.file << ": " << run.out;
    // The word is looked up in the shipped list, so the test holds for whichever listed word the
    // line names.
    const std::string word = NamedWord(run.out);
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), word), shipped.end())
        << c.file << ": names a word that is not on the list";
    // Nothing else is wrong with the file.
    EXPECT_EQ(CheckPuzzleFile(path).status, kCheckClean) << c.file;
  }
}

// Q everywhere but CAT along row 0, its one word, and NEWT along row 6 in the filler.
std::string NewtPuzzle() {
  // The grid is 15 by 15, stored row by row. Offset 6 * 15 = 90 is the first cell of the seventh
  // row, which the maker's messages, counting down the columns, call cell 7 (row 7, column 1).
  std::string grid(225, 'Q');
  grid.replace(0, 3, "CAT");
  grid.replace(6 * 15, 4, "NEWT");
  return CrLf({std::string(kPuzzleFileHeader), std::string(kMakerLine), grid, "Cat", "1", "31",
               "1"});
}

TEST(BlockedCheck, UsersListsAddToTheShippedOne) {
  TestFolder folder;
  folder.write("NEWT.PZ", NewtPuzzle());
  folder.write("mine.txt", "# our class's own\n\nnewt\r\n");
  folder.write("bad.txt", "FROG\nOX\n");
  folder.write("huge.txt", "NEWT\n");
  // Growing the file leaves NEWT as a valid first line, so it is the size that has to get it
  // refused. The uintmax_t keeps the shift in range: the result, 2147483648, is one more than a
  // 32-bit int holds.
  std::filesystem::resize_file(folder.path("huge.txt"), std::uintmax_t{2} << 30);
  // The hyphen is dropped and the letters are raised to capitals, so this entry matches the NEWT
  // in the grid.
  folder.write("data/lexigrid/blocked-words.txt", "Ne-wt\n");
  // Makes a data folder that exists but has no list in it, which the cases expect to add nothing
  // and to be no error.
  folder.write("empty/lexigrid/.keep", "");
  const std::string puzzle = folder.path("NEWT.PZ");
  const std::string birds = (kFixtures / "OLDBIRDS.PZ").string();
  const char* newt = "\"NEWT\" from cell 7 (row 7, column 1) reading right";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* dataHome;  // under the folder
    int status;
    const char* says;  // on out, or on err when the status is 2
  };
  // clang-format off
  const Case kCases[] = {
      {"the shipped list alone", {puzzle}, "empty", kExitOk, ""},
      {"--blocked FILE", {"--blocked", folder.path("mine.txt"), puzzle}, "empty", kExitFailed, newt},
      {"--blocked=FILE", {"--blocked=" + folder.path("mine.txt"), puzzle}, "empty", kExitFailed, newt},
      {"the data folder's list", {puzzle}, "data", kExitFailed, newt},
      {"adding keeps the shipped list", {"--blocked", folder.path("mine.txt"), birds}, "empty",
       kExitFailed, "from cell 12 (row 12, column 1) reading up"},
      {"a missing list", {"--blocked", folder.path("none.txt"), puzzle}, "empty", kExitUsage,
       "none.txt: no such list of blocked words"},
      {"a line that is no word", {"--blocked", folder.path("bad.txt"), puzzle}, "empty", kExitUsage,
       "bad.txt line 2: a blocked word is three or more letters A-Z"},
      {"a list of 2 GB", {"--blocked", folder.path("huge.txt"), puzzle}, "empty", kExitUsage,
       "huge.txt: larger than any list of blocked words"},
      {"a folder", {"--blocked", folder.path("empty"), puzzle}, "empty", kExitUsage,
       "empty: a folder, not a list of blocked words"},
      {"a device that is not a plain file, read as one", {"--blocked", "/dev/null", puzzle},
       "empty", kExitOk, ""},
      {"an endless device", {"--blocked", "/dev/zero", puzzle}, "empty", kExitUsage,
       "/dev/zero: larger than any list of blocked words"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    // Set for each case and put back at the end of the pass, so a list in the data folder of
    // whoever runs the tests plays no part.
    const ScopedEnv dataHome("XDG_DATA_HOME", folder.path(c.dataHome));
    std::vector<std::string> args = {"check"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // /dev/zero reports a size of 0 and never ends, so its case returns only if reading itself
    // stops at a limit; a check of the reported size would be enough for huge.txt alone.
    const Ran run = Maker(args);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.out << run.err;
    const std::string& said = c.status == kExitUsage ? run.err : run.out;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
  }
}

TEST(BlockedCheck, NewKeepsTheUsersOwnBlockedWordsOutOfTheGrid) {
  TestFolder folder;
  // Nothing is written under this folder, so mine.txt is the only list added to the shipped one.
  const ScopedEnv dataHome("XDG_DATA_HOME", folder.path("nowhere"));
  // Short words of the puzzle's own common letters, which a grid would otherwise show often.
  folder.write("mine.txt", "EAR\nARE\nTEA\nRAT\nNET\nTEN\nERA\nEAT\n");
  // Anteater itself holds TEA and EAT, so a grid that hides it can pass only if a blocked word
  // lying inside one of the puzzle's own words is let through.
  const std::vector<std::string> words = {"Reindeer", "Antelope", "Tarantula", "Terrapin",
                                          "Retriever", "Anteater",  "Parrot",    "Raven"};
  for (const char* level : {"easy", "medium", "hard"}) {
    std::vector<std::string> args = {"new",     "--book", folder.path("B.BK"), "--title", "Mine",
                                     "--file",  "MINE",   "--level",           level,     "--blocked",
                                     folder.path("mine.txt")};
    args.insert(args.end(), words.begin(), words.end());
    const Ran made = Maker(args);
    // Every level writes the same MINE.PZ, so going on after a failed run would check the grid
    // left by the level before.
    ASSERT_EQ(made.status, kExitOk) << level << ": " << made.err;
    const Ran checked = Maker({"check", "--blocked", folder.path("mine.txt"), folder.path("MINE.PZ")});
    EXPECT_EQ(checked.status, kExitOk) << level << ": " << checked.out;
  }
  // A list that cannot be read writes nothing.
  const Ran refused = Maker({"new", "--book", folder.path("C.BK"), "--title", "None", "--file",
                             "NONE", "--blocked", folder.path("none.txt"), "Frog", "Toad"});
  EXPECT_EQ(refused.status, kExitUsage);
  EXPECT_FALSE(folder.exists("NONE.PZ"));
  EXPECT_FALSE(folder.exists("C.BK"));
}

TEST(BlockedList, ALinePerWordWithCommentsAndBlankLinesSkipped) {
  struct Case {
    const char* name;
    const char* content;
    std::vector<std::string> words;
    // What the message has to start with; the text after it is left open.
    const char* error;
  };
  // clang-format off
  const Case kCases[] = {
      {"words and comments", "# header\n\nFROG\n# more\nNEWT\n", {"FROG", "NEWT"}, ""},
      {"lower case, CR LF, no last line end", "frog\r\nNewt", {"FROG", "NEWT"}, ""},
      {"spaces and hyphens left out", "tree frog\ngreat-crested newt\n",
       {"TREEFROG", "GREATCRESTEDNEWT"}, ""},
      {"too short", "FROG\nOX\n", {}, "L line 2: a blocked word is three or more letters A-Z"},
      {"not letters", "FR0G\n", {}, "L line 1: a blocked word is three or more letters A-Z"},
      {"accented", "caf\xC3\xA9\n", {}, "L line 1:"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    // "L" is the name that messages begin with, and lines are counted from 1. One bad line costs
    // the whole list: FROG followed by OX gives no words, not even FROG.
    const BlockedListText list = ParseBlockedList(c.content, "L");
    EXPECT_EQ(list.words, c.words) << c.name;
    EXPECT_EQ(list.error.rfind(c.error, 0), 0u) << c.name << ": " << list.error;
    // Every string starts with an empty prefix, so the check above cannot catch a message where
    // none is expected; this one does.
    EXPECT_EQ(list.error.empty(), std::string(c.error).empty()) << c.name;
  }
}

TEST(BlockedList, TheShippedListIsReadWhole) {
  std::ifstream in(kSource / "resources" / kBlockedListName, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  const BlockedListText list = ParseBlockedList(content.str(), kBlockedListName);
  EXPECT_EQ(list.error, "");
  EXPECT_FALSE(list.words.empty());
  // And the maker of this build finds it.
  const LoadedBlockedWords loaded = LoadBlockedWords(DefaultBlockedListSources());
  // This has to stop the test, since the next line dereferences words, which is null when loading
  // fails.
  ASSERT_NE(loaded.words, nullptr) << loaded.error;
  EXPECT_FALSE(loaded.words->empty());
}

TEST(BlockedList, TheShippedListIsFoundFromTheProgram) {
  TestFolder folder;
  folder.write("usr/share/lexigrid/blocked-words.txt", "FROG\n");
  folder.write("usr/games/lexigrid-maker", "");
  folder.write("src/resources/blocked-words.txt", "FROG\n");
  folder.write("build/tools/maker/lexigrid-maker", "");
  folder.write("elsewhere/lexigrid-maker", "");
  const fs::path root = folder.root();
  // Taken from the program's own folder: starting at usr/games it leads to usr/share.
  const fs::path installed = "../share/lexigrid/blocked-words.txt";
  struct Case {
    const char* name;
    fs::path exe;
    fs::path expected;
  };
  // clang-format off
  const Case kCases[] = {
      {"installed", root / "usr/games/lexigrid-maker", root / "usr/share/lexigrid/blocked-words.txt"},
      {"in the build tree", root / "build/tools/maker/lexigrid-maker", root / "src/resources/blocked-words.txt"},
      {"neither", root / "elsewhere/lexigrid-maker", ""},
  };
  // clang-format on
  for (const Case& c : kCases) {
    // Paths compare element by element as text, so the result has to come back without the "..":
    // usr/games/../share does not equal usr/share. In the last case both lists exist, but the
    // program is outside the build folder and the relative path from it leads to no file, so
    // neither is found.
    EXPECT_EQ(FindShippedBlockedList(
                  {c.exe, installed, root / "build", root / "src/resources/blocked-words.txt"}),
              c.expected)
        << c.name;
  }
  // A program that finds no shipped list makes nothing rather than unchecked grids.
  const LoadedBlockedWords none = LoadBlockedWords({});
  // Failure is a null pointer and not an empty list, so a caller can tell a list that was not
  // found from one without words.
  EXPECT_EQ(none.words, nullptr);
  EXPECT_NE(none.error.find("was not found"), std::string::npos) << none.error;
}

}  // namespace
}  // namespace lexigrid::maker
