// MakerCallTest.cpp: the maker called in-process: stopped from another thread, given a time,
// and making what the command line makes.
#include <gtest/gtest.h>

#include <sstream>
#include <stop_token>
#include <thread>

#include "tools/maker/BlockedWordList.h"
#include "tools/maker/MakerCommand.h"
#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/PuzzleWriter.h"
#include "tools/maker/WordList.h"
#include "tools/maker/WordPlacer.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/TestFolder.h"

namespace lexigrid::maker {
namespace {

using testing::TestFolder;

std::vector<MakerWord> Words(const std::vector<std::string>& given) {
  const WordListResult list = MakeWordList(given);
  EXPECT_TRUE(list.refusals.empty()) << list.refusals.front();
  return list.words;
}

// Thirty random words of fifteen letters at easy: each needs a whole row or column, and a
// row word crosses every column word, so they never fit; but the search comes within a word
// of the end, and patient with a budget this large it would run for hours.
MakeRequest EndlessRequest() {
  Prng random(11);
  std::vector<std::string> given;
  for (int i = 0; i < 30; ++i) {
    std::string word;
    for (int k = 0; k < 15; ++k) word += static_cast<char>('A' + random.below(26));
    given.push_back(word);
  }
  MakeRequest request;
  request.words = Words(given);
  request.level = Level::Easy;
  request.placement = PlacementMethod::Patient;
  request.budget = 1L << 40;
  return request;
}

const std::vector<std::string> kZoo = {"GIRAFFE", "ZEBRA", "LION",  "Polar bear", "HIPPO",
                                       "MONKEY",  "PANDA", "TIGER", "KOALA",      "OTTER"};

TEST(MakerCall, AStopAskedFromAnotherThreadEndsTheSearch) {
  MakeRequest request = EndlessRequest();
  std::stop_source source;
  request.stop = source.get_token();
  MakeOutcome outcome;
  std::jthread run([&] { outcome = MakePuzzle(request); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  source.request_stop();
  run.join();
  EXPECT_FALSE(outcome.ok);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.reason, "stopped before the puzzle was made");
}

TEST(MakerCall, AStopEndsTheSearchesOnOtherCoresToo) {
  // Searches beside the first with no end of their own: only the stop can end them.
  const MakeRequest endless = EndlessRequest();
  std::vector<std::string> letters;
  for (const MakerWord& word : endless.words) letters.push_back(word.letters);
  PlaceLimits limits;
  limits.budget = 1L << 40;
  limits.hopelessAfter = limits.budget;
  limits.helpers = 3;
  limits.helpAfter = 0;
  std::stop_source source;
  SearchStop stop(source.get_token(), std::nullopt);
  Prng random(5);
  PlaceOutcome outcome;
  std::jthread run([&] { outcome = PlaceWords(letters, Level::Easy, random, limits, stop); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  source.request_stop();
  run.join();
  EXPECT_FALSE(outcome.complete);
  EXPECT_TRUE(outcome.stopped);
}

TEST(MakerCall, AStopAskedBeforehandMakesNothingAndAnUnaskedOneChangesNothing) {
  MakeRequest request;
  request.words = Words(kZoo);
  request.seed = 3;
  const MakeOutcome free = MakePuzzle(request);
  ASSERT_TRUE(free.ok) << free.reason;

  std::stop_source source;
  request.stop = source.get_token();
  EXPECT_EQ(MakePuzzle(request).puzzle, free.puzzle);  // a token never stopped
  source.request_stop();
  const MakeOutcome stopped = MakePuzzle(request);
  EXPECT_FALSE(stopped.ok);
  EXPECT_TRUE(stopped.stopped);
}

TEST(MakerCall, ATimeLimitRefusesTheListAndSaysWhatFitted) {
  MakeRequest request = EndlessRequest();
  request.timeLimit = std::chrono::milliseconds(30);
  const MakeOutcome outcome = MakePuzzle(request);
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.stopped);
  EXPECT_FALSE(outcome.unplaced.empty());
  EXPECT_EQ(outcome.reason.rfind("could not place every word: ", 0), 0u) << outcome.reason;
  EXPECT_NE(outcome.reason.find(" of the 30 fitted; left out: \"" + outcome.unplaced.front()),
            std::string::npos)
      << outcome.reason;
}

TEST(MakerCall, TheQuickPlacementGivesUpOnItsWorkNotTheClockSoEveryRunSaysTheSame) {
  // Without a time limit nothing in the making depends on the machine: a list it gives up on
  // is given up at the same point, naming the same words.
  MakeRequest request = EndlessRequest();
  request.placement = PlacementMethod::Quick;
  request.budget.reset();
  const MakeOutcome first = MakePuzzle(request);
  const MakeOutcome again = MakePuzzle(request);
  EXPECT_FALSE(first.ok);
  EXPECT_FALSE(first.stopped);
  EXPECT_FALSE(first.unplaced.empty());
  EXPECT_EQ(first.reason, again.reason);
}

TEST(MakerCall, TheReasonNamesWordsThatCannotShareAGrid) {
  MakeRequest request;
  request.words = Words({"CATERPILLAR", "TAC", "LEMON"});  // TAC reads backward at medium
  const MakeOutcome outcome = MakePuzzle(request);
  ASSERT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.problem.empty());
  EXPECT_EQ(outcome.reason, outcome.problem);
}

TEST(MakerCall, AListPlacedWithTheHelpOfOtherCoresGivesTheSamePuzzleEveryTime) {
  // The quick placement calls on more cores for this one (the first search alone places it
  // later, another way): which search ends first must not decide the grid.
  MakeRequest request;
  request.words = Words({"WIZARD",  "NOODLE",  "SUMMIT",   "PIRATE",  "STATUE",   "WALNUT",
                         "BAMBOO",  "CELERY",  "WAGON",    "GOBLET",  "NUTMEG",   "FOREST",
                         "LIBRARY", "YACHT",   "OLIVE",    "BUTTON",  "WILLOW",   "KETTLE",
                         "SUNSHINE", "MEADOW", "MONSOON",  "CANDLE",  "CURTAIN",  "GARDEN",
                         "DIAMOND", "CANYON",  "FOUNTAIN", "PILLOW",  "HORIZON",  "GINGER",
                         "ORCHARD", "PENGUIN", "QUINCE",   "QUARTZ",  "GRAVITY",  "WHEAT",
                         "WHISTLE", "FOSSIL",  "FOGHORN",  "MAGNET"});
  request.level = Level::Easy;
  request.seed = 6;
  const MakeOutcome first = MakePuzzle(request);
  ASSERT_TRUE(first.ok) << first.reason;
  // Several at once, so that the threads' timing differs from run to run.
  std::vector<MakeOutcome> outcomes(6);
  {
    std::vector<std::jthread> runs;
    for (MakeOutcome& outcome : outcomes) {
      runs.emplace_back([&request, &outcome] { outcome = MakePuzzle(request); });
    }
  }
  for (const MakeOutcome& outcome : outcomes) EXPECT_EQ(outcome.puzzle, first.puzzle);
}

TEST(MakerCall, TheQuickPlacementMakesThePatientOnesGridForEveryListItPlacesAlone) {
  // The quick one gives up sooner, and calls on more cores for a list it has not placed
  // within a few milliseconds: the bundled book's lists, made patiently, and any list it
  // places before that give the same grid either way.
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      MakeRequest request;
      request.words = Words(kZoo);
      request.level = level;
      request.seed = seed;
      const MakeOutcome quick = MakePuzzle(request);
      request.placement = PlacementMethod::Patient;
      const MakeOutcome patient = MakePuzzle(request);
      ASSERT_TRUE(quick.ok) << quick.reason;
      EXPECT_EQ(quick.puzzle, patient.puzzle) << "seed " << seed;
    }
  }
}

struct SameCase {
  const char* name;
  std::vector<std::string> args;  // the command line's options after the words' own
  MakeRequest request;
};

MakeRequest With(Level level, std::uint64_t seed, std::optional<std::size_t> pick,
                 PlacementMethod placement) {
  MakeRequest request;
  request.words = Words(kZoo);
  request.level = level;
  request.seed = seed;
  request.pick = pick;
  request.placement = placement;
  request.blocked = LoadBlockedWords(DefaultBlockedListSources()).words;  // as the command reads
  return request;
}

TEST(MakerCall, MakesTheFileTheCommandLineMakes) {
  // clang-format off
  const SameCase kCases[] = {
      {"defaults", {}, With(Level::Medium, 1, std::nullopt, PlacementMethod::Quick)},
      {"hard, seed 9", {"--level", "hard", "--seed", "9"},
       With(Level::Hard, 9, std::nullopt, PlacementMethod::Quick)},
      {"easy, pick 6", {"--level", "easy", "--pick", "6", "--seed", "4"},
       With(Level::Easy, 4, 6, PlacementMethod::Quick)},
      {"the book's placement", {"--placement", "patient", "--seed", "2"},
       With(Level::Medium, 2, std::nullopt, PlacementMethod::Patient)},
  };
  // clang-format on
  for (const SameCase& c : kCases) {
    TestFolder folder;
    std::vector<std::string> args = {"new",    "--book", folder.path("B.BK"), "--title", "Zoo",
                                     "--file", "ZOO"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), kZoo.begin(), kZoo.end());
    std::ostringstream out, err;
    ASSERT_EQ(RunMaker(args, out, err), kExitOk) << c.name << ": " << err.str();

    const MakeOutcome made = MakePuzzle(c.request);
    ASSERT_TRUE(made.ok) << c.name << ": " << made.reason;
    {
      const testsupport::CurrentFolder here(folder.root());
      WritePuzzleFile("CALL.PZ", made.puzzle);
    }
    EXPECT_EQ(folder.read("CALL.PZ"), folder.read("ZOO.PZ")) << c.name;
  }
}

}  // namespace
}  // namespace lexigrid::maker
