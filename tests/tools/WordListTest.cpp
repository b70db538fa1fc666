// WordListTest.cpp: which words a puzzle accepts, how they are shown and held, and what is refused.
#include <gtest/gtest.h>

#include "tools/maker/WordList.h"

namespace lexigrid::maker {
namespace {

struct AcceptCase {
  std::string given;
  std::string shown;
  std::string letters;
};

TEST(WordList, AcceptedWordsKeepTheirTextAndHoldUpperCaseLetters) {
  static const AcceptCase kCases[] = {
      {"GIRAFFE", "GIRAFFE", "GIRAFFE"},
      {"Giraffe", "Giraffe", "GIRAFFE"},
      {"ice cream", "ice cream", "ICECREAM"},
      {"X-ray", "X-ray", "XRAY"},
      {"  Polar bear  ", "Polar bear", "POLARBEAR"},
      {"owl", "owl", "OWL"},                                      // 3 letters, the fewest
      {"abcdefghijklmno", "abcdefghijklmno", "ABCDEFGHIJKLMNO"},  // 15, the most
      {"a b c", "a b c", "ABC"},
  };
  for (const auto& c : kCases) {
    const WordListResult result = MakeWordList({c.given});
    ASSERT_TRUE(result.refusals.empty()) << c.given << ": " << result.refusals.front();
    ASSERT_EQ(result.words.size(), 1u) << c.given;
    EXPECT_EQ(result.words[0].shown, c.shown) << c.given;
    EXPECT_EQ(result.words[0].letters, c.letters) << c.given;
  }
}

struct RefuseCase {
  std::vector<std::string> given;
  std::string named;   // the refusal names this word
  std::string reason;  // and says this
};

TEST(WordList, RefusalsNameTheWordAndSayWhy) {
  static const RefuseCase kCases[] = {
      // Not writable in A-Z.
      {{"CAFÉ"}, "CAFÉ", "cannot be written"},
      {{"R2D2"}, "R2D2", "cannot be written"},
      {{"don't"}, "don't", "cannot be written"},
      // Too short, too long.
      {{"OX"}, "OX", "has 2 letters"},
      {{"ABCDEFGHIJKLMNOP"}, "ABCDEFGHIJKLMNOP", "has 16 letters"},
      {{"a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-q-r-s-t-u-v-w-x-y-z"}, "a-b-c", "longer than 50"},
      {{"   "}, "empty", "empty"},
      // A line of a binary file: control bytes written out, the text cut, its length told.
      {{"\x1b[2J" + std::string(3000, 'A')}, "\"\\x1B[2JAAA", "\"... (3004 bytes) is longer"},
      // Duplicates, also through letter case, spaces and hyphens.
      {{"LION", "lion"}, "lion", "repeats"},
      {{"ICECREAM", "Ice-cream"}, "Ice-cream", "repeats"},
      // The same word read backward.
      {{"STOP", "POTS"}, "POTS", "backward"},
      // Inside another word more than once, forward or backward, whichever comes first.
      {{"BANANA", "ANA"}, "ANA", "reads 2 times inside \"BANANA\""},
      {{"ana", "Banana"}, "ana", "reads 2 times inside \"Banana\""},
      {{"BANAB", "BAN"}, "BAN", "reads 2 times inside \"BANAB\""},
      {{"NAB", "BANAB"}, "NAB", "reads 2 times inside \"BANAB\""},
  };
  for (const auto& c : kCases) {
    const WordListResult result = MakeWordList(c.given);
    ASSERT_EQ(result.refusals.size(), 1u) << c.named;
    EXPECT_NE(result.refusals[0].find(c.named), std::string::npos) << result.refusals[0];
    EXPECT_NE(result.refusals[0].find(c.reason), std::string::npos) << result.refusals[0];
    EXPECT_LT(result.refusals[0].size(), 200u) << result.refusals[0];
  }
}

TEST(WordList, EveryBadWordIsReportedNotOnlyTheFirst) {
  const WordListResult result = MakeWordList({"OK", "SEVEN7", "HORSE", "HORSE"});
  EXPECT_EQ(result.refusals.size(), 3u);
}

TEST(WordList, AWordInsideAnotherOnceIsKept) {
  static const std::vector<std::string> kLists[] = {
      {"SUN", "SUNFLOWER"},      {"CATERPILLAR", "cat"},
      {"ANT", "ELEPHANT"},       {"ARKANSAS", "KANSAS", "WEST VIRGINIA", "VIRGINIA"},
      {"TAC", "ATTACK"},    // backward
      {"RADAR", "RADARS"},  // a palindrome reads once both ways
      {"ANT", "PANT", "PANTRY"},
  };
  for (const auto& list : kLists) {
    const WordListResult result = MakeWordList(list);
    EXPECT_TRUE(result.refusals.empty()) << list[0] << ": " << result.refusals.front();
    EXPECT_EQ(result.words.size(), list.size()) << list[0];
  }
}

// A pool that --pick draws from keeps its pairs; only each word on its own is refused.
TEST(WordList, APoolKeepsItsPairsButNotItsBadWords) {
  const WordListResult pool =
      MakeWordList({"LION", "lion", "STAR", "RATS", "ANA", "BANANA", "R2D2"}, false);
  ASSERT_EQ(pool.refusals.size(), 1u);
  EXPECT_NE(pool.refusals[0].find("\"R2D2\" cannot be written"), std::string::npos);
  EXPECT_EQ(pool.words.size(), 6u);
}

TEST(WordList, PalindromesAndSharedLettersAreFine) {
  const WordListResult result = MakeWordList({"LEVEL", "RADAR", "TACO", "OCTOPUS"});
  EXPECT_TRUE(result.refusals.empty());
  EXPECT_EQ(result.words.size(), 4u);
}

TEST(WordList, WordFileSkipsCommentsBlankLinesAndLineEnds) {
  const std::vector<std::string> lines =
      WordFileLines("# animals\r\nLION\r\n\r\n  Polar bear \n#ZEBRA\nOWL");
  EXPECT_EQ(lines, (std::vector<std::string>{"LION", "Polar bear", "OWL"}));
}

// Word lists saved by other editors: a byte-order mark before the first word, or lines ended
// by a lone CR, still give one word a line.
TEST(WordList, WordFileFromOtherEditors) {
  struct Case {
    const char* name;
    std::string_view content;
  };
  // clang-format off
  static const Case kCases[] = {
      {"byte-order mark, CR LF", "\xEF\xBB\xBF" "apple\r\nbanana\r\ncherry"},
      {"byte-order mark, comment first", "\xEF\xBB\xBF" "# fruit\napple\nbanana\ncherry\n"},
      {"lone CR", "apple\rbanana\rcherry\r"},
      {"lone CR, blank line", "apple\r\rbanana\r# note\rcherry"},
      {"LF CR mix", "apple\n\rbanana\r\ncherry\n"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(WordFileLines(c.content), (std::vector<std::string>{"apple", "banana", "cherry"}))
        << c.name;
  }
}

}  // namespace
}  // namespace lexigrid::maker
