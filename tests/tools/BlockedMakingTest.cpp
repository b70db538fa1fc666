// BlockedMakingTest.cpp: made grids never spell a blocked word outside their own words, over
// many seeds, levels and real word lists, and stay the same for the same request.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/tools/TestFolder.h"
#include "tests/support/TempFolder.h"
#include "tools/maker/BlockedReadings.h"
#include "tools/maker/BlockedWordList.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleWriter.h"
#include "tools/maker/WordList.h"

namespace lexigrid::maker {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = LEXIGRID_SOURCE_ROOT;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The shipped list, read from its file as the maker reads it.
std::vector<std::string> ShippedWords() {
  const BlockedListText list = ParseBlockedList(
      ReadAll(kSource / "resources" / kBlockedListName), kBlockedListName);
  EXPECT_EQ(list.error, "");
  return list.words;
}

std::shared_ptr<const BlockedWords> Shipped() {
  return std::make_shared<const BlockedWords>(ShippedWords());
}

std::vector<MakerWord> ListFile(const fs::path& path) {
  const WordListResult list = MakeWordList(WordFileLines(ReadAll(path)));
  EXPECT_TRUE(list.refusals.empty()) << path << ": " << list.refusals.front();
  return list.words;
}

struct Source {
  fs::path file;
  std::optional<std::size_t> pick;
};

// The bundled themes whole, and our own real lists (counties, cities, animals with words
// inside words) drawn from.
std::vector<Source> Sources() {
  std::vector<Source> sources;
  for (const auto& entry : fs::directory_iterator(kSource / "puzzles" / "words")) {
    sources.push_back({entry.path(), std::nullopt});
  }
  // Drawn few, and drawn many so the grid is dense and crossing words often spell one.
  for (const char* name : {"COUNTIES.txt", "CITIES.txt", "ANIMALS.txt"}) {
    sources.push_back({kSource / "tests" / "tools" / "lists" / name, 14});
    sources.push_back({kSource / "tests" / "tools" / "lists" / name, 22});
  }
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) {
    return a.file < b.file || (a.file == b.file && a.pick < b.pick);
  });
  return sources;
}

TEST(BlockedMaking, NoMadeGridShowsABlockedWordOutsideItsOwnWords) {
  const std::shared_ptr<const BlockedWords> blocked = Shipped();
  ASSERT_FALSE(blocked->empty());
  testing::TestFolder folder;
  int made = 0, asked = 0;
  for (const Source& source : Sources()) {
    const std::vector<MakerWord> words = ListFile(source.file);
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
      for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        ++asked;
        MakeRequest request;
        request.words = words;
        request.level = level;
        request.seed = seed;
        request.pick = source.pick;
        request.blocked = blocked;
        const MakeOutcome outcome = MakePuzzle(request);
        const std::string label = source.file.filename().string() + " pick " +
                                  std::to_string(source.pick.value_or(0)) + " level " +
                                  std::to_string(static_cast<int>(level)) + " seed " +
                                  std::to_string(seed);
        if (!outcome.ok) continue;  // a list too big for a level is refused, not unclean
        ++made;
        const std::vector<BlockedReading> shown = ShownBlockedReadings(outcome.puzzle, *blocked);
        EXPECT_TRUE(shown.empty()) << label << ": " << DescribeReading(shown.front());
        // And it is still sound where words were moved off a blocked word: each word on the
        // cells its record names, readable once.
        {
          const testsupport::CurrentFolder here(folder.root());
          WritePuzzleFile("MADE.PZ", outcome.puzzle);
        }
        const CheckReport report = CheckPuzzleFile(folder.path("MADE.PZ"), *blocked);
        EXPECT_EQ(report.status, kCheckClean)
            << label << ": " << (report.problems.empty() ? "" : report.problems.front());
      }
    }
  }
  // Nearly every request is made; the few that are not must not hide a broken maker.
  EXPECT_GT(made, asked * 9 / 10);
}

TEST(BlockedMaking, TheSameRequestAndListGiveTheSameGrid) {
  MakeRequest request;
  request.words = ListFile(kSource / "puzzles" / "words" / "INSECTS.txt");
  request.level = Level::Hard;
  request.seed = 5;
  request.blocked = Shipped();
  const MakeOutcome first = MakePuzzle(request);
  request.blocked = Shipped();  // read again: a fresh automaton, the same words
  const MakeOutcome second = MakePuzzle(request);
  ASSERT_TRUE(first.ok) << first.reason;
  EXPECT_EQ(first.puzzle, second.puzzle);
}

TEST(BlockedMaking, AListWhoseOwnWordsHoldBlockedWordsIsMadeAndChecksClean) {
  // Words built from the list itself: some blocked words as they are, others inside longer
  // words, among ordinary ones. The user's words are theirs and stay in the grid.
  const std::vector<std::string> shipped = ShippedWords();
  std::vector<std::string> given = {"Meadow", "Rabbit", "Thunder", "Pebble", "Lantern"};
  for (std::size_t i = 0; i < shipped.size() && given.size() < 17; i += 7) {
    const std::string& word = shipped[i];
    if (word.size() > 11) continue;
    given.push_back(given.size() % 2 == 0 ? word : "Q" + word + "Z");
  }
  const WordListResult list = MakeWordList(given);
  ASSERT_TRUE(list.refusals.empty()) << list.refusals.front();
  const std::shared_ptr<const BlockedWords> blocked = Shipped();
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    MakeRequest request;
    request.words = list.words;
    request.level = level;
    request.blocked = blocked;
    const MakeOutcome outcome = MakePuzzle(request);
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    testing::TestFolder folder;
    {
      const testsupport::CurrentFolder here(folder.root());
      WritePuzzleFile("OWN.PZ", outcome.puzzle);
    }
    const CheckReport report = CheckPuzzleFile(folder.path("OWN.PZ"), *blocked);
    EXPECT_EQ(report.status, kCheckClean)
        << static_cast<int>(level) << ": " << (report.problems.empty() ? "" : report.problems[0]);
  }
}

TEST(BlockedMaking, ShortWordsThatCrossingWordsSpellAgainAreMovedApart) {
  // Fifty-four made-up words of three letters (none its own reverse or another's), 162
  // letters: packed closely, the letters of two neighbours often spell a third, on placed
  // letters alone, in every grid the search offers. They fit many times over at every level.
  Prng random(3);
  std::vector<std::string> given;
  while (given.size() < 54) {
    std::string word;
    for (int k = 0; k < 3; ++k) word += static_cast<char>('A' + random.below(26));
    const std::string backward(word.rbegin(), word.rend());
    if (word == backward || std::count(given.begin(), given.end(), word) != 0 ||
        std::count(given.begin(), given.end(), backward) != 0) {
      continue;
    }
    given.push_back(word);
  }
  const WordListResult list = MakeWordList(given);
  ASSERT_TRUE(list.refusals.empty()) << list.refusals.front();
  const std::shared_ptr<const BlockedWords> blocked = Shipped();
  testing::TestFolder folder;
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const std::string label =
          "level " + std::to_string(static_cast<int>(level)) + " seed " + std::to_string(seed);
      MakeRequest request;
      request.words = list.words;
      request.level = level;
      request.seed = seed;
      request.blocked = blocked;
      const MakeOutcome outcome = MakePuzzle(request);
      ASSERT_TRUE(outcome.ok) << label << ": " << outcome.reason;
      {
        const testsupport::CurrentFolder here(folder.root());
        WritePuzzleFile("SHORT.PZ", outcome.puzzle);
      }
      const CheckReport report = CheckPuzzleFile(folder.path("SHORT.PZ"), *blocked);
      EXPECT_EQ(report.status, kCheckClean)
          << label << ": " << (report.problems.empty() ? "" : report.problems.front());
    }
  }
}

}  // namespace
}  // namespace lexigrid::maker
