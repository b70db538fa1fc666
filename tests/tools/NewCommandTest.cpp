// NewCommandTest.cpp: lexigrid-maker new and the command line as a whole, in a temporary folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "files/FileSystemSeam.h"

#include "files/MakerLine.h"
#include "tools/maker/MakerCommand.h"
#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleCheck.h"
#include "tests/support/Unprivileged.h"
#include "tests/tools/TestFolder.h"

namespace lexigrid::maker {
namespace {

using testing::CrLf;
using testing::TestFolder;
using Args = std::vector<std::string>;

// Runs the maker's commands inside the test process and judges them by exit status, by the text on
// both output streams and by the files left in a temporary folder. New usually builds the
// arguments, Maker runs them and hands back the status with the captured text, and the test
// compares the files with exact bytes, with the report of CheckPuzzleFile or with their state
// before the run. Status 0 is success, 1 a refusal, 2 a usage error or an input that cannot be
// read. One test swaps the write call for the whole process and has to put it back.
const std::string kHeader(kBookFileHeader);
const std::string kMaker(kMakerLine);
// Several tests search the puzzle file for these spellings, so the lower case in Lion and the
// space in Polar bear must survive. The number of words matters too: "pick too many" asks for 7
// from these 6.
const Args kZooWords = {"Lion", "ZEBRA", "Polar bear", "GIRAFFE", "HIPPO", "KOALA"};

struct MakerRun {
  int status;
  std::string out;
  std::string err;
};

// Nothing is asserted here, so each caller has to look at the status itself. No input stream is
// passed; the standard input test calls RunMaker directly for that.
MakerRun Maker(const Args& args) {
  std::ostringstream out, err;
  const int status = RunMaker(args, out, err);
  return {status, out.str(), err.str()};
}

// The book is LEXIGRID.BK in the given folder for every call, so runs that share a folder add to
// the same book. The file name goes in without its ending: ZOO makes ZOO.PZ.
Args New(const TestFolder& folder, const std::string& file, const std::string& title,
         const Args& words, const Args& more = {}) {
  Args args = {"new", "--book", folder.path("LEXIGRID.BK"), "--title", title, "--file", file};
  // Options go before the words. With no words, the last entry of more ends the command line,
  // which is how the "value missing" case gets a --seed with nothing after it.
  args.insert(args.end(), more.begin(), more.end());
  args.insert(args.end(), words.begin(), words.end());
  return args;
}

// Thirty-one random words of fifteen letters: at easy each needs a whole row or column, and
// fifteen rows and fifteen columns cannot hold them all.
Args UnplaceableWords() {
  // The seed is fixed, so every call returns the same list and a refusal seen once can be seen
  // again.
  Prng random(5);
  Args words;
  for (int i = 0; i < 31; ++i) {
    std::string word;
    for (int k = 0; k < 15; ++k) word += static_cast<char>('A' + random.below(26));
    words.push_back(word);
  }
  return words;
}

TEST(NewCommand, MakesTheBookWithItsHeadersAndACleanPuzzleBesideIt) {
  TestFolder folder;
  const MakerRun run = Maker(New(folder, "ZOO", "At the zoo", kZooWords, {"--level", "hard"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder.read("LEXIGRID.BK"), CrLf({kHeader, kMaker, "At the zoo", "ZOO"}));
  const CheckReport report = CheckPuzzleFile(folder.path("ZOO.PZ"));
  // The streamed text is evaluated only when the comparison fails, so front() is not called for a
  // clean report.
  EXPECT_EQ(report.status, kCheckClean) << report.problems.front();
  // The words in the order given, as given.
  const std::string puzzle = folder.read("ZOO.PZ");
  std::size_t from = 0;
  for (const std::string& word : kZooWords) {
    // The line breaks on both sides make this match a whole line, not a word that is part of a
    // longer one.
    const std::size_t at = puzzle.find("\r\n" + word + "\r\n", from);
    ASSERT_NE(at, std::string::npos) << word;
    // Neighbouring words share a line break: the one that ends Lion also begins ZEBRA. Moving on
    // by a single byte keeps it within reach, while skipping the whole match would lose the next
    // word. Since the search only moves forward, words in the wrong order fail.
    from = at + 1;
  }
  // The whole folder is compared, so a working file left behind would fail the test as well.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"LEXIGRID.BK", "ZOO.PZ"}));
}

TEST(NewCommand, TheSummaryCountsItsWords) {
  TestFolder folder;
  // Neither run passes --level, so the "medium" expected in both summaries also pins the default
  // level.
  const MakerRun one = Maker(New(folder, "ONE", "Just one", {"GIRAFFE"}));
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_NE(one.out.find("ONE.PZ: 1 word, medium"), std::string::npos) << one.out;
  const MakerRun two = Maker(New(folder, "TWO", "Two", {"GIRAFFE", "OKAPI"}));
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_NE(two.out.find("TWO.PZ: 2 words, medium"), std::string::npos) << two.out;
}

TEST(NewCommand, WordsInsideWordsLieOnTheirCellsAtEveryLevel) {
  // Four words stand inside another: SUN in Sunflower, CAT in CATERPILLAR, ANT in ELEPHANT, KANSAS
  // in ARKANSAS. The longer word already spells the shorter one, and a separate copy would make it
  // readable twice. TULIP and DAISY stand alone.
  const Args words = {"SUN",      "Sunflower", "CAT",      "CATERPILLAR", "ANT",
                      "ELEPHANT", "KANSAS",    "ARKANSAS", "TULIP",       "DAISY"};
  for (const char* level : {"easy", "medium", "hard"}) {
    for (const char* seed : {"1", "2", "3"}) {
      TestFolder folder;
      const MakerRun run =
          Maker(New(folder, "NEST", "Nests", words, {"--level", level, "--seed", seed}));
      ASSERT_EQ(run.status, 0) << level << " " << seed << ": " << run.err;
      const CheckReport report = CheckPuzzleFile(folder.path("NEST.PZ"));
      EXPECT_EQ(report.status, kCheckClean)
          << level << " " << seed << ": "
          << (report.problems.empty() ? "" : report.problems.front());
    }
  }
}

TEST(NewCommand, WordsComeFromStandardInputWithTheRulesOfAWordFile) {
  TestFolder folder;
  // Mixes both kinds of line end with a comment and a blank line. A carriage return kept on Lion
  // would make the whole-line search below miss it.
  std::istringstream input("# animals\nLion\r\nZEBRA\n\nPolar bear\nGIRAFFE\n");
  std::ostringstream out, err;
  const int status = RunMaker({"new", "--book", folder.path("LEXIGRID.BK"), "--title", "Zoo",
                               "--file", "ZOO", "--words", "-"},
                              input, out, err);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_EQ(CheckPuzzleFile(folder.path("ZOO.PZ")).status, kCheckClean);
  const std::string puzzle = folder.read("ZOO.PZ");
  for (const std::string word : {"Lion", "ZEBRA", "Polar bear", "GIRAFFE"}) {
    EXPECT_NE(puzzle.find("\r\n" + word + "\r\n"), std::string::npos) << word;
  }

  // A list with nothing but a comment was still given as a list, so it is refused with 1. Giving
  // no words at all is a usage error with 2, as the "no words" case shows.
  std::istringstream empty("# nothing here\n");
  std::ostringstream out2, err2;
  EXPECT_EQ(RunMaker({"new", "--book", folder.path("LEXIGRID.BK"), "--title", "None", "--file",
                      "NONE", "--words", "-"},
                     empty, out2, err2),
            1);
  EXPECT_NE(err2.str().find("the word list is empty"), std::string::npos) << err2.str();
  EXPECT_FALSE(folder.exists("NONE.PZ"));
}

TEST(NewCommand, AListThatDoesNotFitSaysHowManyDidAndSuggestsPick) {
  const Args words = UnplaceableWords();
  TestFolder folder;
  const MakerRun run = Maker(New(folder, "LONG", "Long words", words, {"--level", "easy"}));
  EXPECT_EQ(run.status, 1);
  const std::size_t at = run.err.find("could not place every word: ");
  ASSERT_NE(at, std::string::npos) << run.err;
  // 28 is the length of the text found above, with its last space, so the substring begins at the
  // count. stoi reads the digits and stops at the next space. If the message changes, this number
  // must change with it.
  const int fitted = std::stoi(run.err.substr(at + 28));
  EXPECT_GT(fitted, 0) << run.err;
  EXPECT_LT(fitted, 31) << run.err;
  EXPECT_NE(run.err.find(" of the 31 fitted"), std::string::npos) << run.err;
  // The count is read from the message and then expected in the advice, so the two must name the
  // same number whatever the placement managed.
  EXPECT_NE(run.err.find("try --pick " + std::to_string(fitted) + " or fewer or shorter words"),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(folder.names().empty());
}

TEST(NewCommand, TheAdviceAfterARefusalOffersAHarderLevelOnlyBelowHard) {
  // clang-format off
  const struct { const char* level; const char* advice; } cases[] = {
    {"easy",   "fewer or shorter words, another --seed, or a harder --level\n"},
    {"medium", "fewer or shorter words, another --seed, or a harder --level\n"},
    {"hard",   "fewer or shorter words or another --seed\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    TestFolder folder;
    const MakerRun run = Maker(New(folder, "LONG", "Long words", UnplaceableWords(),
                                   {"--level", c.level}));
    EXPECT_EQ(run.status, 1) << c.level;
    // The end of the output is compared, line break included. A hard run that still offered a
    // harder level would end differently and fail, which a search for the shared words "fewer or
    // shorter words" would not notice.
    EXPECT_TRUE(run.err.ends_with(c.advice)) << c.level << ": " << run.err;
  }
}

TEST(NewCommand, AnEntryMadeAgainIsReplacedWhereItStandsNotDoubled) {
  TestFolder folder;
  // The three runs build on one book. The last one names ZOO again under another title, and the
  // entry is expected in first place with the new title: the file name identifies an entry, not
  // the title.
  ASSERT_EQ(Maker(New(folder, "ZOO", "Zoo", kZooWords)).status, 0);
  ASSERT_EQ(Maker(New(folder, "SPACE", "Space", {"MOON", "COMET", "ORBIT"})).status, 0);
  ASSERT_EQ(Maker(New(folder, "ZOO", "Zoo again", kZooWords, {"--seed", "9"})).status, 0);
  EXPECT_EQ(folder.read("LEXIGRID.BK"),
            CrLf({kHeader, kMaker, "Zoo again", "ZOO", "Space", "SPACE"}));
}

TEST(NewCommand, EveryEntryOfOneNameGivesWayToTheOneNewEntry) {
  TestFolder folder;
  // Written directly, because new replaces an entry of the same name and would not leave ZOO
  // listed twice. The new entry takes the place of the first ZOO, the second goes, and the
  // lower-case zoo stays because names are matched by exact case.
  folder.write("LEXIGRID.BK", CrLf({kHeader, kMaker, "Old zoo", "ZOO", "Sea", "SEA", "Zoo copy",
                                    "ZOO", "Lower", "zoo"}));
  ASSERT_EQ(Maker(New(folder, "ZOO", "Zoo", kZooWords)).status, 0);
  EXPECT_EQ(folder.read("LEXIGRID.BK"),
            CrLf({kHeader, kMaker, "Zoo", "ZOO", "Sea", "SEA", "Lower", "zoo"}));
}

TEST(NewCommand, TheSameArgumentsAndSeedGiveTheSameBytes) {
  // Two folders with different paths, so equal bytes also show that no path finds its way into the
  // files.
  TestFolder one, two;
  const Args more = {"--seed", "12345", "--level", "hard"};
  ASSERT_EQ(Maker(New(one, "ZOO", "Zoo", kZooWords, more)).status, 0);
  ASSERT_EQ(Maker(New(two, "ZOO", "Zoo", kZooWords, more)).status, 0);
  EXPECT_EQ(one.read("ZOO.PZ"), two.read("ZOO.PZ"));
  EXPECT_EQ(one.read("LEXIGRID.BK"), two.read("LEXIGRID.BK"));
  // Without a run on another seed, a maker that ignored --seed would pass the comparison above.
  ASSERT_EQ(Maker(New(two, "ZOO", "Zoo", kZooWords, {"--seed", "54321", "--level", "hard"})).status,
            0);
  EXPECT_NE(one.read("ZOO.PZ"), two.read("ZOO.PZ"));
}

TEST(NewCommand, WordsComeFromAFileAndPickDrawsSome) {
  TestFolder folder;
  folder.write("zoo.txt",
               "# animals at the zoo\nLion\nZEBRA\n\nPolar bear\r\nGIRAFFE\nHIPPO\nKOALA\n");
  const MakerRun run = Maker({"new", "--book", folder.path("LEXIGRID.BK"), "--title", "Zoo",
                              "--file", "ZOO", "--words", folder.path("zoo.txt"), "--pick", "4"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CheckPuzzleFile(folder.path("ZOO.PZ")).status, kCheckClean);
  const std::string puzzle = folder.read("ZOO.PZ");
  // Which four are drawn depends on the default seed, so only their number is checked.
  int listed = 0;
  for (const std::string& word : kZooWords)
    listed += puzzle.find("\r\n" + word + "\r\n") != std::string::npos;
  EXPECT_EQ(listed, 4);
}

// A pool drawn from with --pick may hold pairs no puzzle can show together (a word twice, a
// word and its reverse, ANA and BANANA): each pick keeps them apart instead of the whole
// pool being refused, as a word list made with grep from a dictionary would be.
TEST(NewCommand, APickNeverDrawsBothOfAPair) {
  const Args pool = {"LION",  "lion",   "STAR",   "RATS",  "ANA",    "BANANA", "ZEBRA",
                     "HIPPO", "KOALA",  "OTTER",  "TIGER", "MOOSE",  "CAMEL",  "LLAMA",
                     "PANDA", "BADGER", "FERRET", "BISON", "WALRUS", "GECKO"};
  // LION and lion have the same letters, STAR backward is RATS, and ANA reads twice in BANANA, at
  // letters 2 to 4 and again at 4 to 6.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"LION", "lion"}, {"STAR", "RATS"}, {"ANA", "BANANA"}};
  // One seed could pass by luck. A free draw of 6 from these 20 takes both words of a given pair
  // with chance 6/20 times 5/19, about 8 in 100; over three pairs and eight seeds that makes about
  // two such draws to be expected.
  for (int seed = 1; seed <= 8; ++seed) {
    TestFolder folder;
    const MakerRun run =
        Maker(New(folder, "ZOO", "Zoo", pool, {"--pick", "6", "--seed", std::to_string(seed)}));
    ASSERT_EQ(run.status, 0) << "seed " << seed << ": " << run.err;
    EXPECT_EQ(CheckPuzzleFile(folder.path("ZOO.PZ")).status, kCheckClean) << "seed " << seed;
    const std::string puzzle = folder.read("ZOO.PZ");
    // The search respects case, which is what tells LION and lion apart here.
    auto listed = [&](const std::string& word) {
      return puzzle.find("\r\n" + word + "\r\n") != std::string::npos;
    };
    for (const auto& [first, second] : pairs) {
      EXPECT_FALSE(listed(first) && listed(second))
          << "seed " << seed << ": " << first << ", " << second;
    }
  }
}

// Words and options are kept apart because New places them separately. Every case is expected to
// leave its folder empty, so one that needs a file already there does not belong in this table.
struct FailCase {
  const char* name;
  Args words;
  Args more;
  int status;
  const char* message;  // stderr holds this
};

// The status separates the two groups: 1 when the words themselves cannot make a puzzle, 2 when
// the command line is wrong. "pick too many" belongs to the second: 7 lies within 1 to 100, but
// the list has only 6 words.
TEST(NewCommand, FailuresWriteNothingAndSayWhy) {
  // clang-format off
  const FailCase kCases[] = {
      // Refused words: exit 1.
      {"digits", {"LION", "R2D2"}, {}, 1, "refused: \"R2D2\" cannot be written"},
      {"inside twice", {"BANANA", "ANA", "DOG"}, {}, 1, "\"ANA\" reads 2 times inside \"BANANA\""},
      {"duplicate", {"LION", "lion", "DOG"}, {}, 1, "\"lion\" repeats \"LION\""},
      // Words that cannot all be placed: thirty-one words that each need a whole row or column.
      {"unplaceable", UnplaceableWords(), {"--level", "easy"}, 1, "could not place every word"},
      // Words inside words that no grid can show exactly once.
      {"inside two", {"ELEPHANT", "PANTHER", "ANT"}, {}, 1, "\"ANT\" stands inside both"},
      {"backward inside at medium", {"ATTACK", "CAT", "DOG"}, {}, 1, "\"CAT\" reads backward inside \"ATTACK\""},
      // Usage errors: exit 2.
      {"bad level", kZooWords, {"--level", "expert"}, 2, "--level is easy, medium or hard"},
      {"bad seed", kZooWords, {"--seed", "-3"}, 2, "--seed wants a whole number"},
      {"bad placement", kZooWords, {"--placement", "fast"}, 2, "--placement is quick or patient"},
      {"pick 0", kZooWords, {"--pick", "0"}, 2, "--pick wants a number 1 to 100"},
      {"pick too many", kZooWords, {"--pick", "7"}, 2, "the list holds only 6 words"},
      {"unknown option", kZooWords, {"--colour", "red"}, 2, "unknown option --colour"},
      {"no words", {}, {}, 2, "new needs words"},
      {"both word sources", kZooWords, {"--words", "zoo.txt"}, 2, "not both"},
      {"value missing", {}, {"--seed"}, 2, "--seed needs a value"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    // A new folder for each case, so that any name found afterwards was left by this run.
    TestFolder folder;
    const MakerRun run = Maker(New(folder, "ZOO", "Zoo", c.words, c.more));
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_TRUE(folder.names().empty()) << c.name << ": left " << folder.names().front();
  }
}

// Word inputs that are no word list (endless, huge, a folder, unreadable, too many words for
// one puzzle) are refused at once, before any word is compared with another, and a refused
// word's control bytes reach the terminal written out, never as themselves.
TEST(NewCommand, WordInputsThatAreNoWordListAreRefusedAtOnce) {
  std::string hundredAndOne, tooMany;
  // The letter repeats after 26 words, so WORDA returns at i = 26 and the list is full of repeats.
  // The message expected is still the one about 101 words, which shows that the count is checked
  // before the repeats.
  for (int i = 0; i < 101; ++i) hundredAndOne += "WORD" + std::string(1, char('A' + i % 26)) + "\n";
  // 300000 lines of 4 bytes are 1.2 MB, well under the 4 MB limit, so it is the limit of 250000
  // words that must refuse this list.
  for (int i = 0; i < 300000; ++i) tooMany += "CAT\n";
  struct InputCase {
    const char* name;
    std::string words;  // the word file's bytes; none: wordsPath names something else
    std::string wordsPath;
    Args more;
    int status;
    std::string message;
  };
  // clang-format off
  const InputCase kCases[] = {
      {"endless", "", "/dev/zero", {}, 2, "holds more than 4 MB"},
      {"a folder", "", ".", {}, 2, "is a folder"},
      {"missing", "", "nowhere.txt", {}, 2, "nowhere.txt: No such file or directory"},
      {"101 words", hundredAndOne, "", {}, 1, "101 words, but a puzzle holds at most 100"},
      {"300000 words", tooMany, "", {"--pick", "5"}, 2, "more than the 250000"},
      {"an escape sequence", "LION\n\x1b[2JRED\nDOG\n", "", {}, 1, "\"\\x1B[2JRED\" cannot"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TestFolder folder;
    // An empty wordsPath means the bytes in words go into a file in the folder. "." stands for the
    // folder itself and nowhere.txt for a name in it that is not there; anything else, here
    // /dev/zero, is passed on unchanged.
    std::string path = c.wordsPath == "." ? folder.root().string() : c.wordsPath;
    if (c.wordsPath.empty()) {
      folder.write("words.txt", c.words);
      path = folder.path("words.txt");
    } else if (c.wordsPath == "nowhere.txt") {
      path = folder.path("nowhere.txt");
    }
    Args args = {"new",     "--book", folder.path("LEXIGRID.BK"), "--title", "Zoo", "--file", "ZOO",
                 "--words", path};
    args.insert(args.end(), c.more.begin(), c.more.end());
    // /dev/zero has no end, so this call returns only because reading stops at a limit.
    const MakerRun run = Maker(args);
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    // The expected message spells the byte as the four characters \x1B; the raw byte itself must
    // be nowhere in the output.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos)
        << c.name << ": an escape reached the terminal";
    // words.txt is the test's own file and may stay; a book or a puzzle may not.
    for (const std::string& name : folder.names())
      EXPECT_TRUE(name == "words.txt") << c.name << ": left " << name;
  }
}

TEST(NewCommand, AnUnreadableWordFileSaysWhy) {
  TestFolder folder;
  folder.write("words.txt", "LION\nTIGER\n");
  std::filesystem::permissions(folder.path("words.txt"), std::filesystem::perms::none);
  // Root reads any file, so the maker runs as a user the missing permission holds back.
  const std::string err = testsupport::RunUnprivileged([&] {
    return Maker({"new", "--book", folder.path("LEXIGRID.BK"), "--title", "Zoo", "--file", "ZOO",
                  "--words", folder.path("words.txt")})
        .err;
  });
  EXPECT_NE(
      err.find("cannot read the word file " + folder.path("words.txt") + ": Permission denied"),
      std::string::npos)
      << err;
}

// A disk that fills up on the first bytes of the file that starts with refusedHeader.
const char* refusedHeader = nullptr;
// Refuses only a write that begins with the whole header and passes every other one on. The two
// headers part after "Lexigrid v1.0 Puzzle ", so neither begins the other and one file can be
// refused alone. refusedHeader must be set before this function is swapped in, as strlen cannot
// take null.
ssize_t FullForOneFile(int fd, const void* bytes, std::size_t count) {
  const std::size_t length = std::strlen(refusedHeader);
  // The length is compared first, so that memcmp does not read past the end of a shorter write.
  if (count >= length && std::memcmp(bytes, refusedHeader, length) == 0) {
    // A failing write reports its reason through errno; ENOSPC is the one the maker is expected to
    // word as "the disk is full".
    errno = ENOSPC;
    return -1;
  }
  return ::write(fd, bytes, count);
}

TEST(NewCommand, AFailedWriteOfEitherFileLeavesBothAsTheyWere) {
  struct WriteCase {
    const char* name;
    const char* refused;  // the header of the file the disk refuses
    bool madeBefore;      // ZOO.PZ and the book were already there
    const char* message;
  };
  // clang-format off
  const WriteCase kCases[] = {
      {"puzzle, new", "Lexigrid v1.0 Puzzle File", false, "could not write ZOO.PZ: the disk is full"},
      {"book, new", "Lexigrid v1.0 Puzzle Book File", false, "could not write LEXIGRID.BK: the disk is full"},
      {"puzzle, again", "Lexigrid v1.0 Puzzle File", true, "could not write ZOO.PZ: the disk is full"},
      {"book, again", "Lexigrid v1.0 Puzzle Book File", true, "could not write LEXIGRID.BK: the disk is full"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TestFolder folder;
    if (c.madeBefore) {
      ASSERT_EQ(Maker(New(folder, "ZOO", "Zoo", kZooWords)).status, 0) << c.name;
    }
    // Taken just before the failing run. In the "new" cases neither file exists yet, and the empty
    // list of names is what shows that none was left.
    const std::vector<std::string> names = folder.names();
    const std::string puzzle = folder.read("ZOO.PZ");
    const std::string book = folder.read("LEXIGRID.BK");

    refusedHeader = c.refused;
    const FileWriteCall previous = SwapFileWriteCall(FullForOneFile);
    // The new title and seed would change both files, so equal bytes afterwards mean that neither
    // was replaced. That holds for ZOO.PZ in the "book" cases too, where only the book's write is
    // refused.
    const MakerRun run = Maker(New(folder, "ZOO", "New zoo", kZooWords, {"--seed", "9"}));
    // Put back before anything is checked. An ASSERT between the two swaps would leave the test
    // early on failure, and the refusing call would stay in place for the tests that follow.
    SwapFileWriteCall(previous);

    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find("Runtime error 101"), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(folder.names(), names) << c.name;
    EXPECT_EQ(folder.read("ZOO.PZ"), puzzle) << c.name;
    EXPECT_EQ(folder.read("LEXIGRID.BK"), book) << c.name;
  }
}

TEST(NewCommand, ABookNameTheGameCannotOpenIsWrittenWithAWarning) {
  struct NameCase {
    const char* book;
    bool warned;
  };
  // The limit lies between the two long names: SIXTEEN_LETTERS_ has 16 characters before the dot
  // and draws no warning, SEVENTEEN_LETTERS has 17 and does. A lower-case ending, another ending,
  // none at all, or nothing before the dot is warned about as well.
  const NameCase kCases[] = {
      {"LEXIGRID.BK", false}, {"SIXTEEN_LETTERS_.BK", false},
      {"OLD.SBK", false},     {"SEVENTEEN_LETTERS.BK", true},
      {"LEXIGRID.bk", true},  {"LEXIGRID.TXT", true},
      {"LEXIGRID", true},     {".BK", true},
  };
  for (const auto& c : kCases) {
    TestFolder folder;
    const MakerRun run = Maker({"new", "--book", folder.path(c.book), "--title", "Zoo", "--file",
                                "ZOO", "LION", "ZEBRA", "HIPPO"});
    // The warning is no failure: the status stays 0 and the book is written under the name given.
    EXPECT_EQ(run.status, 0) << c.book << ": " << run.err;
    EXPECT_TRUE(folder.exists(c.book)) << c.book;
    // Comparing with c.warned checks both ways, so a needless warning fails as a missing one does.
    EXPECT_EQ(run.err.find("warning: the game opens a book only by") != std::string::npos, c.warned)
        << c.book << ": " << run.err;
  }
}

// Holds the whole command line, unlike FailCase, because these cases leave out or spoil the very
// options New would supply. No temporary folder is used and names such as B.BK are relative, so
// only command lines refused before anything is written belong here.
struct ArgCase {
  const char* name;
  Args args;
  const char* message;
};

TEST(NewCommand, MissingOrMalformedOptionsAreUsageErrors) {
  // clang-format off
  const ArgCase kCases[] = {
      {"no command", {}, "no command given"},
      {"unknown command", {"make"}, "unknown command \"make\""},
      {"no book", {"new", "--title", "Zoo", "--file", "ZOO", "LION"}, "new needs --book"},
      {"no title", {"new", "--book", "B.BK", "--file", "ZOO", "LION"}, "new needs --title"},
      {"no file", {"new", "--book", "B.BK", "--title", "Zoo", "LION"}, "new needs --file"},
      {"long title", {"new", "--book", "B.BK", "--title", std::string(51, 'T'), "--file", "ZOO", "LION"}, "--title must be 1 to 50"},
      {"long name", {"new", "--book", "B.BK", "--title", "Zoo", "--file", "ZOOANIMALS12", "LION"}, "must be 1 to 11"},
      {"path as name", {"new", "--book", "B.BK", "--title", "Zoo", "--file", "../ZOO", "LION"}, "must be 1 to 11"},
      {"book is a folder", {"new", "--book", "puzzles/", "--title", "Zoo", "--file", "ZOO", "LION"}, "names no file"},
      {"check nothing", {"check"}, "check needs at least one puzzle file"},
      {"show nothing", {"show"}, "show needs a file"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const MakerRun run = Maker(c.args);
    EXPECT_EQ(run.status, 2) << c.name;
    // The limits are tried one past the end: a title of 51 characters where 50 are allowed, and
    // ZOOANIMALS12, 12 characters, where 11 are.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find("--help"), std::string::npos) << c.name;
  }
}

// The game shows a title's bytes as Latin-1, so a title typed on a UTF-8 terminal is written
// in Latin-1; bytes that are not UTF-8 are taken as Latin-1 already.
TEST(NewCommand, ATitleIsWrittenInTheGamesLatin1) {
  struct TitleCase {
    const char* name;
    std::string given;
    std::string written;
  };
  // In UTF-8 é is the two bytes C3 A9, in Latin-1 the single byte E9. The long title is 25 + 2 ×
  // 25 = 75 bytes as given but 50 as written, so the limit of 50 must count characters. A lone E9
  // at the end would begin a longer UTF-8 sequence that never comes, so that title is not UTF-8
  // and stays as it is.
  const TitleCase kCases[] = {
      {"plain", "At the zoo", "At the zoo"},
      {"UTF-8 accents", "Caf\xC3\xA9 cr\xC3\xA8me", "Caf\xE9 cr\xE8me"},
      {"UTF-8, 50 characters in more bytes",
       std::string(25, 'a') +
           [] {
             std::string accents;
             for (int i = 0; i < 25; ++i) accents += "\xC3\xA9";
             return accents;
           }(),
       std::string(25, 'a') + std::string(25, '\xE9')},
      {"Latin-1 already", "Caf\xE9", "Caf\xE9"},
  };
  for (const TitleCase& c : kCases) {
    TestFolder folder;
    const MakerRun run = Maker(New(folder, "ZOO", c.given, kZooWords));
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(folder.read("LEXIGRID.BK"), CrLf({kHeader, kMaker, c.written, "ZOO"})) << c.name;
  }
  // A character Latin-1 lacks cannot be shown by the game: a usage error, nothing written.
  TestFolder folder;
  // The bytes CE A9 are the Greek capital omega, U+03A9, beyond U+00FF where Latin-1 ends.
  const MakerRun run = Maker(New(folder, "ZOO", "\xCE\xA9mega", kZooWords));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Latin-1"), std::string::npos) << run.err;
  EXPECT_TRUE(folder.names().empty());
}

TEST(NewCommand, HelpShowsTheUsage) {
  // No --book, --title or --file is given, so help has to be answered before those are missed;
  // otherwise this would be a usage error with status 2. The text is expected on standard output.
  const MakerRun run = Maker({"new", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("lexigrid-maker new --book"), std::string::npos);
  EXPECT_NE(run.out.find("lexigrid-maker check"), std::string::npos);
  EXPECT_NE(run.out.find("lexigrid-maker show"), std::string::npos);
}

TEST(NewCommand, ABookThatIsNotABookIsLeftAloneAndNoPuzzleIsMade) {
  TestFolder folder;
  const std::string notes = CrLf({"Shopping list", "eggs"});
  folder.write("LEXIGRID.BK", notes);
  const MakerRun run = Maker(New(folder, "ZOO", "Zoo", kZooWords));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("is not a puzzle book"), std::string::npos) << run.err;
  EXPECT_EQ(folder.read("LEXIGRID.BK"), notes);
  // Words and options are all in order here, so the unusable book alone must keep ZOO.PZ from
  // being left behind.
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"LEXIGRID.BK"}));
}

TEST(NewCommand, AFullBookTakesNoNewPuzzleButMayHaveOneMadeAgain) {
  TestFolder folder;
  std::vector<std::string> lines = {kHeader, kMaker};
  // Makes entries P0 to P99 of two lines each, title and then name. The puzzle files themselves do
  // not exist, so the refusal rests on what the book lists.
  for (int i = 0; i < 100; ++i) {
    const std::string number = std::to_string(i);
    lines.push_back(std::string("Puzzle ").append(number));
    lines.push_back(std::string("P").append(number));
  }
  folder.write("LEXIGRID.BK", CrLf(lines));
  const MakerRun full = Maker(New(folder, "ZOO", "Zoo", kZooWords));
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("already lists 100 puzzles"), std::string::npos) << full.err;
  EXPECT_FALSE(folder.exists("ZOO.PZ"));
  const MakerRun again = Maker(New(folder, "P7", "Puzzle seven", kZooWords));
  EXPECT_EQ(again.status, 0) << again.err;
  // Two header lines come first, then two lines for each entry, so the title of P7 is at index 2 +
  // 2 × 7 = 16. The rest of the book must be unchanged, and the count stays at 100.
  lines[2 + 2 * 7] = std::string("Puzzle seven");
  EXPECT_EQ(folder.read("LEXIGRID.BK"), CrLf(lines));
}

TEST(NewCommand, CheckReportsEveryFileAndTheWorstStatus) {
  TestFolder folder;
  ASSERT_EQ(Maker(New(folder, "ZOO", "Zoo", kZooWords)).status, 0);
  EXPECT_EQ(Maker({"check", folder.path("ZOO.PZ")}).status, 0);
  folder.write("BAD.PZ", CrLf({"not a puzzle"}));
  // The clean file comes first, so its good result must not hide the bad one after it.
  const MakerRun bad = Maker({"check", folder.path("ZOO.PZ"), folder.path("BAD.PZ")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find(folder.path("BAD.PZ") + ": line 1"), std::string::npos) << bad.out;
  // The corrupted file alone would give 1 and the missing one gives 2; the higher is returned.
  EXPECT_EQ(Maker({"check", folder.path("BAD.PZ"), folder.path("NONE.PZ")}).status, 2);
}

}  // namespace
}  // namespace lexigrid::maker

namespace lexigrid::maker {
namespace {

TEST(NewCommand, AReadOnlyBookIsLeftAloneAndNoPuzzleIsMade) {
  TestFolder folder;
  const std::string book = CrLf({kHeader, kMaker, "Sea", "SEA"});
  folder.write("LEXIGRID.BK", book);
  // This replaces the whole mode, so the book can still be read by its owner but not written. The
  // folder stays writable and a new file could be made in it, which is why the absence of ZOO.PZ
  // is checked below.
  std::filesystem::permissions(folder.path("LEXIGRID.BK"), std::filesystem::perms::owner_read);
  const MakerRun run = Maker(New(folder, "ZOO", "Zoo", kZooWords));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
  EXPECT_EQ(folder.read("LEXIGRID.BK"), book);
  EXPECT_FALSE(folder.exists("ZOO.PZ"));
}

TEST(NewCommand, TheCurrentFolderIsTheSameAfterEveryCommand) {
  TestFolder folder;
  // The current folder belongs to the whole process, and the commands run inside it: a change left
  // behind would move every relative path used afterwards. It is compared after each command, so a
  // failure points to the one that caused it.
  const std::filesystem::path before = std::filesystem::current_path();
  EXPECT_EQ(Maker(New(folder, "ZOO", "Zoo", kZooWords)).status, 0);
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_EQ(Maker({"check", folder.path("ZOO.PZ")}).status, 0);
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_EQ(Maker({"show", folder.path("ZOO.PZ"), folder.path("LEXIGRID.BK")}).status, 0);
  EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace
}  // namespace lexigrid::maker
