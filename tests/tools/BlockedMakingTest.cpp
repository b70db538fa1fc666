// BlockedMakingTest.cpp: made grids never spell a blocked word outside their own words, over
// many seeds, levels and real word lists, and stay the same for the same request.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/tools/TestFolder.h"
#include "tests/support/TempFolder.h"
#include "tools/maker/BlockedReadings.h"
#include "tools/maker/BlockedRepair.h"
#include "tools/maker/BlockedWordList.h"
#include "tools/maker/GridFiller.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/maker/PuzzleMaker.h"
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

Grid EmptyGrid() {
  Grid grid{};
  grid.fill(kEmpty);
  return grid;
}

void Put(Grid& grid, const Placement& p, const std::string& letters) {
  for (int i = 0; i < p.length; ++i)
    grid[static_cast<std::size_t>(p.cellAt(i))] = letters[static_cast<std::size_t>(i)];
}

TEST(BlockedFiller, FillerThatSpellsABlockedWordIsRedrawnAndPlacedLettersStay) {
  // A pool of the blocked word's own letters spells it all over the first draw.
  const BlockedWords blocked({"CAT", "TACT"});
  const std::vector<std::string> letters = {"FROG", "ACTOR"};
  const std::vector<Placement> placements = {{0, 0, {1, 0}, 4}, {7, 2, {0, 1}, 5}};
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    Grid grid = EmptyGrid();
    for (std::size_t i = 0; i < letters.size(); ++i) Put(grid, placements[i], letters[i]);
    const Grid placed = grid;
    Prng random(seed);
    ASSERT_TRUE(FillGrid(grid, letters, placements, "CATCATTACT", random, blocked)) << seed;
    EXPECT_TRUE(blocked.readings(grid).empty()) << seed;
    for (std::size_t c = 0; c < grid.size(); ++c) {
      if (placed[c] != kEmpty) {
        EXPECT_EQ(grid[c], placed[c]) << "seed " << seed;
      }
    }
  }
}

TEST(BlockedFiller, CrossingWordsThatSpellABlockedWordCannotBeFilled) {
  // CA down column 0 and TEAL along row 2 from its foot spell CAT down the column: no
  // filler cell to redraw, so the placement must be made afresh.
  const BlockedWords blocked({"CAT"});
  const std::vector<Placement> crossing = {{0, 0, {1, 0}, 2}, {2, 0, {0, 1}, 4}};
  Grid crossed = EmptyGrid();
  Put(crossed, crossing[0], "CA");
  Put(crossed, crossing[1], "TEAL");
  Prng random(1);
  EXPECT_FALSE(FillGrid(crossed, {"CA", "TEAL"}, crossing, "", random, blocked));
  // The same words apart fill clean.
  const std::vector<Placement> apart = {{0, 0, {1, 0}, 2}, {5, 5, {0, 1}, 4}};
  Grid spaced = EmptyGrid();
  Put(spaced, apart[0], "CA");
  Put(spaced, apart[1], "TEAL");
  Prng again(1);
  EXPECT_TRUE(FillGrid(spaced, {"CA", "TEAL"}, apart, "", again, blocked));
}

TEST(BlockedRepair, AWordOfACrossingReadingMovesAndTheOthersKeepTheirCells) {
  // MICA down column 0 and TOAD along row 4 from its foot read CAT down the column.
  const BlockedWords blocked({"CAT"});
  const std::vector<std::string> letters = {"MICA", "TOAD", "FROG"};
  const std::vector<Placement> start = {{0, 0, {1, 0}, 4}, {4, 0, {0, 1}, 4}, {9, 3, {0, 1}, 4}};
  const std::vector<Step> easy = {{0, 1}, {1, 0}};
  for (std::uint64_t seed = 0; seed < 10; ++seed) {
    Grid grid = EmptyGrid();
    for (std::size_t i = 0; i < letters.size(); ++i) Put(grid, start[i], letters[i]);
    ASSERT_EQ(ShownBlockedReadings(grid, start, blocked).size(), 1u);
    std::vector<Placement> placements = start;
    Prng random(seed);
    ASSERT_TRUE(RepairBlockedReadings(grid, placements, letters, easy, blocked, random)) << seed;
    EXPECT_TRUE(ShownBlockedReadings(grid, placements, blocked).empty()) << seed;
    int moved = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      moved += placements[i] == start[i] ? 0 : 1;
      EXPECT_EQ(CountReadings(grid, letters[i]), 1) << seed << " " << letters[i];
      const Placement& p = placements[i];
      EXPECT_TRUE(p.step == easy[0] || p.step == easy[1]) << seed;
      for (int k = 0; k < p.length; ++k) {
        EXPECT_EQ(grid[static_cast<std::size_t>(p.cellAt(k))], letters[i][static_cast<std::size_t>(k)]);
      }
    }
    EXPECT_EQ(moved, 1) << seed;
    EXPECT_EQ(placements[2], start[2]) << "FROG is in nobody's way, seed " << seed;

    // The same start and random state move the same word to the same cells.
    Grid again = EmptyGrid();
    for (std::size_t i = 0; i < letters.size(); ++i) Put(again, start[i], letters[i]);
    std::vector<Placement> second = start;
    Prng same(seed);
    RepairBlockedReadings(again, second, letters, easy, blocked, same);
    EXPECT_EQ(second, placements) << seed;
  }
}

}  // namespace
}  // namespace lexigrid::maker
