// FileNameTest.cpp: the file name a title suggests, and the number a taken name gets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/studio/FileNameFromTitle.h"

namespace lexigrid::studio {
namespace {

struct NameCase {
  const char* title;
  std::set<std::string> taken;
  const char* name;
};

TEST(SuggestFileName, FollowsTheTitleAndStepsPastTakenNames) {
  // clang-format off
  const NameCase kCases[] = {
    // Letters and digits only, upper-cased, cut to eight.
    {"Farm animals!", {}, "FARMANIM"},
    {"Week 3", {}, "WEEK3"},
    {"Zoo", {}, "ZOO"},
    // Nothing usable in the title.
    {"", {}, "PUZZLE"},
    {"¡¿…", {}, "PUZZLE"},
    // Taken names give way to a number at the end, keeping eight characters in all.
    {"Zoo", {"ZOO"}, "ZOO2"},
    {"Zoo", {"ZOO", "ZOO2", "ZOO3"}, "ZOO4"},
    {"Farm animals", {"FARMANIM"}, "FARMANI2"},
    {"Farm animals", {"FARMANIM", "FARMANI2", "FARMANI3", "FARMANI4", "FARMANI5", "FARMANI6",
                      "FARMANI7", "FARMANI8", "FARMANI9"}, "FARMAN10"},
  };
  // clang-format on
  for (const NameCase& c : kCases) {
    const std::string name =
        SuggestFileName(c.title, [&](const std::string& n) { return c.taken.count(n) > 0; });
    EXPECT_EQ(c.name, name) << c.title;
    EXPECT_TRUE(IsUsableFileName(name)) << c.title;
  }
}

TEST(IsUsableFileName, TakesElevenPlainCharactersAsTheBookDoes) {
  for (const char* good : {"A", "ZOO_2", "week-3", "ABCDEFGH", "COUNTRIES", "ABCDEFGHIJK"}) {
    EXPECT_TRUE(IsUsableFileName(good)) << good;
  }
  for (const char* bad : {"", "ABCDEFGHIJKL", "ZOO.PZ", "a/b", "two words", ".."}) {
    EXPECT_FALSE(IsUsableFileName(bad)) << bad;
  }
}

}  // namespace
}  // namespace lexigrid::studio
