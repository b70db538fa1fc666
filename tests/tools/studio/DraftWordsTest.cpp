// DraftWordsTest.cpp: the Words field read as a word list, and each problem tied to its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/maker/BlockedReadings.h"
#include "tools/studio/DraftWords.h"

namespace lexigrid::studio {
namespace {

std::vector<int> ProblemLines(const std::vector<WordProblem>& problems) {
  std::vector<int> lines;
  for (const WordProblem& p : problems) lines.push_back(p.line);
  return lines;
}

struct DraftCase {
  const char* name;
  const char* text;
  std::optional<std::size_t> pick;
  std::size_t words;            // accepted, when there are no problems
  std::vector<int> problemLines;
};

TEST(ReadDraftWords, AcceptsAListAndMarksTheLineOfEachProblem) {
  // clang-format off
  const DraftCase kCases[] = {
    {"plain words, any line ends", "apple\r\nbanana\rcherry\n", {}, 3, {}},
    {"blank and comment lines skipped", "# fruit\n\n  apple  \nbanana\n", {}, 2, {}},
    // Problems of one word carry the line of that word, counted over every line.
    {"too short", "apple\n\nox\n", {}, 0, {2}},
    {"not A-Z", "apple\ncafé\n", {}, 0, {1}},
    {"a repeat names its first word", "apple\nbanana\napple\n", {}, 0, {0}},
    // The later word of a reversed pair is the one named, and the one to mend.
    {"a word read backward", "stressed\ndesserts\n", {}, 0, {1}},
    // Problems of the whole list.
    {"empty", "\n# nothing\n", {}, 0, {-1}},
    {"a pick larger than the list", "apple\nbanana\n", 3, 0, {-1}},
    // A pool checks each word alone: a pick keeps the reversed pair apart.
    {"a pool may hold a reversed pair", "stressed\ndesserts\napple\n", 2, 3, {}},
  };
  // clang-format on
  for (const DraftCase& c : kCases) {
    const DraftWords draft = ReadDraftWords(c.text, c.pick);
    EXPECT_EQ(c.problemLines, ProblemLines(draft.problems)) << c.name;
    EXPECT_EQ(c.words, draft.words.size()) << c.name;
  }
}

TEST(ReadDraftWords, RefusesMoreThanAPuzzleHoldsUnlessSomeArePicked) {
  std::string text;
  for (int i = 0; i < 101; ++i) {
    text += std::string("WORD") + static_cast<char>('A' + i / 26 % 26) + static_cast<char>('A' + i % 26) + "\n";
  }
  EXPECT_EQ(std::vector<int>{-1}, ProblemLines(ReadDraftWords(text, {}).problems));
  EXPECT_TRUE(ReadDraftWords(text, 20).problems.empty());
}

TEST(OutcomeProblems, NamesEveryWordLeftOutOnItsLine) {
  maker::MakeOutcome outcome;
  outcome.unplaced = {"cherry", "melon"};
  const std::vector<WordProblem> problems =
      OutcomeProblems("apple\ncherry\n\nmelon\n", outcome, 3, maker::Level::Medium);
  EXPECT_EQ((std::vector<int>{-1, 1, 3}), ProblemLines(problems));
  EXPECT_NE(std::string::npos, problems[0].text.find("1 of the 3 fitted")) << problems[0].text;
}

TEST(OutcomeProblems, AHarderLevelIsOfferedOnlyBelowHard) {
  maker::MakeOutcome outcome;
  outcome.unplaced = {"melon"};
  // clang-format off
  const struct { maker::Level level; const char* advice; } cases[] = {
    {maker::Level::Easy,   "fewer or shorter words, Shuffle, or a harder level"},
    {maker::Level::Medium, "fewer or shorter words, Shuffle, or a harder level"},
    {maker::Level::Hard,   "fewer or shorter words, or Shuffle"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string text = OutcomeProblems("apple\nmelon\n", outcome, 2, c.level)[0].text;
    EXPECT_TRUE(text.ends_with(c.advice)) << text;
  }
}

TEST(OutcomeProblems, TiesTheMakersProblemToTheWordItNames) {
  maker::MakeOutcome outcome;
  outcome.problem = "\"ARK\" stands inside both \"PARK\" and \"SHARK\"";
  const std::vector<WordProblem> problems = OutcomeProblems("PARK\nSHARK\nARK\n", outcome, 3, maker::Level::Medium);
  EXPECT_EQ(std::vector<int>{2}, ProblemLines(problems));
  EXPECT_EQ(outcome.problem, problems[0].text);
}

// A grid of A's holding PLUMS along its top row and the filler letters ZZQ below it, with
// PLUM and ZZQ blocked: the teacher's own word is theirs, only the filler's reading counts.
TEST(BlockedWarnings, NamesOnlyWhatTheGridSpellsOutsideTheListsWords) {
  maker::MadePuzzle puzzle;
  puzzle.letterLine = std::string("PLUMS") + std::string(10, 'A') + "ZZQ" + std::string(207, 'A');
  puzzle.words = {{"plums", maker::RingRecord{1, 61, 1}}};
  const maker::BlockedWords blocked(std::vector<std::string>{"PLUM", "ZZQ"});
  std::vector<int> cells;
  const std::vector<WordProblem> warnings = BlockedWarnings(maker::ShownBlockedReadings(puzzle, blocked), cells);
  ASSERT_EQ(1u, warnings.size());
  EXPECT_EQ(-1, warnings[0].line);
  EXPECT_NE(std::string::npos, warnings[0].text.find("ZZQ")) << warnings[0].text;
  EXPECT_EQ(std::string::npos, warnings[0].text.find("PLUM")) << warnings[0].text;
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ((std::vector<int>{15, 16, 17}), cells);

  // The same grid without the filler's reading warns of nothing and shades nothing.
  puzzle.letterLine.replace(15, 3, "AAA");
  cells.clear();
  EXPECT_TRUE(BlockedWarnings(maker::ShownBlockedReadings(puzzle, blocked), cells).empty());
  EXPECT_TRUE(cells.empty());
}

}  // namespace
}  // namespace lexigrid::studio
