// WordNestingTest.cpp: where a word reads inside another, and which nestings a puzzle can hold.
#include <gtest/gtest.h>

#include "tools/maker/WordNesting.h"

namespace lexigrid::maker {
namespace {

struct ReadingCase {
  const char* inner;
  const char* outer;
  std::vector<std::pair<int, bool>> readings;  // offset, reversed
};

TEST(WordNesting, ReadingsWithinFindEachPlaceForwardOrBackward) {
  static const ReadingCase kCases[] = {
      {"KANSAS", "ARKANSAS", {{2, false}}},
      {"CAT", "CATERPILLAR", {{0, false}}},
      {"ANT", "ELEPHANT", {{5, false}}},
      {"TAC", "ATTACK", {{2, false}}},
      {"CAT", "ATTACK", {{2, true}}},
      {"ANA", "BANANA", {{1, false}, {3, false}}},
      {"BAN", "BANAB", {{0, false}, {2, true}}},
      {"ABA", "XABAY", {{1, false}}},  // a palindrome: one reading
      {"DOG", "CAT", {}},
      {"SUNFLOWER", "SUN", {}},
  };
  for (const auto& c : kCases) {
    std::vector<std::pair<int, bool>> found;
    for (const Reading& r : ReadingsWithin(c.inner, c.outer))
      found.emplace_back(r.offset, r.reversed);
    EXPECT_EQ(found, c.readings) << c.inner << " in " << c.outer;
  }
}

std::vector<MakerWord> Words(const std::vector<std::string>& letters) {
  std::vector<MakerWord> words;
  for (const std::string& l : letters) words.push_back({l, l});
  return words;
}

TEST(WordNesting, EachNestedWordLiesOnItsOutermostWord) {
  // PANT inside PANTRY, ANT inside both: ANT lies on PANTRY, the word inside no other.
  const NestPlan plan =
      PlanNests(Words({"ANT", "SUN", "PANTRY", "PANT", "SUNFLOWER", "OWL"}), false);
  ASSERT_TRUE(plan.problem.empty()) << plan.problem;
  struct Expected {
    std::size_t word, outer;
    int offset;
  };
  for (const Expected e : {Expected{0, 2, 1}, Expected{1, 4, 0}, Expected{3, 2, 0}}) {
    ASSERT_TRUE(plan.nests[e.word].has_value()) << e.word;
    EXPECT_EQ(plan.nests[e.word]->outer, e.outer) << e.word;
    EXPECT_EQ(plan.nests[e.word]->reading.offset, e.offset) << e.word;
  }
  for (const std::size_t free : {2u, 4u, 5u}) EXPECT_FALSE(plan.nests[free].has_value()) << free;
}

struct ProblemCase {
  std::vector<std::string> words;
  bool backwardAllowed;
  const char* problem;  // empty when the words can share a grid
};

TEST(WordNesting, NestingsNoGridCanShowAreNamed) {
  static const ProblemCase kCases[] = {
      {{"ANT", "ELEPHANT", "PANTHER"},
       true,
       "\"ANT\" stands inside both \"ELEPHANT\" and \"PANTHER\""},
      {{"ANA", "BANANA"}, true, "\"ANA\" reads 2 times inside \"BANANA\""},
      {{"CAT", "ATTACK"}, false, "\"CAT\" reads backward inside \"ATTACK\""},
      {{"CAT", "ATTACK"}, true, ""},
      {{"RADAR", "RADARS"}, false, ""},  // a palindrome reads forward too
      // A pick from a pool whose pairs were not refused may draw both of a pair.
      {{"LION", "LION"}, true, "\"LION\" repeats \"LION\""},
      {{"STAR", "RATS"}, true, "\"RATS\" is \"STAR\" read backward"},
  };
  for (const auto& c : kCases) {
    const NestPlan plan = PlanNests(Words(c.words), c.backwardAllowed);
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(plan.problem.empty()) << c.words[0] << ": " << plan.problem;
    } else {
      EXPECT_NE(plan.problem.find(c.problem), std::string::npos)
          << c.words[0] << ": " << plan.problem;
    }
  }
}

}  // namespace
}  // namespace lexigrid::maker
