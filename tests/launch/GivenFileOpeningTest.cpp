// GivenFileOpeningTest.cpp: the folder and base name of a given file, and its title from a book.
#include "launch/GivenFileOpening.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace lexigrid::launch {
namespace {

using Kind = GivenFile::Kind;

struct PlanCase {
  const char* name;
  GivenFile file;
  const char* folder;  // for a plan that works
  const char* base;
  const char* error;   // a part of the error, for one that does not
};

TEST(PlanOpening, PlaysInTheFilesFolderUnderItsBaseName) {
  // clang-format off
  const PlanCase kPlans[] = {
    {"puzzle", {Kind::Puzzle, "/srv/class/FRUIT.PZ"}, "/srv/class", "FRUIT", ""},
    {"book", {Kind::Book, "/srv/class/CLASS4B.BK"}, "/srv/class", "CLASS4B", ""},
    {"eleven characters", {Kind::Puzzle, "/p/ABCDEFGHIJK.PZ"}, "/p", "ABCDEFGHIJK", ""},
    // The game adds the extension itself, in capitals.
    {"lower-case extension", {Kind::Puzzle, "/p/zoo.pz"}, "", "", "extension in capitals"},
    {"book in lower case", {Kind::Book, "/p/class.bk"}, "", "", "books named NAME.BK"},
    // A book lists at most eleven characters of a puzzle's name.
    {"twelve characters", {Kind::Puzzle, "/p/ABCDEFGHIJKL.PZ"}, "", "", "1 to 11 characters"},
    {"no name", {Kind::Puzzle, "/p/.PZ"}, "", "", "1 to 11 characters"},
  };
  // clang-format on
  for (const PlanCase& c : kPlans) {
    const OpeningPlan plan = PlanOpening(c.file);
    if (*c.error != '\0') {
      EXPECT_NE(std::string::npos, plan.error.find(c.error)) << c.name << ": " << plan.error;
      continue;
    }
    EXPECT_EQ("", plan.error) << c.name;
    EXPECT_EQ(std::filesystem::path(c.folder), plan.folder) << c.name;
    EXPECT_EQ(c.base, plan.name) << c.name;
  }
}

TEST(PlanOpening, ARelativeFileIsTakenFromTheCurrentFolder) {
  testsupport::TempFolder folder("given");
  testsupport::CurrentFolder inside(folder.root());
  const OpeningPlan plan = PlanOpening({Kind::Puzzle, "week/ZOO.PZ"});
  EXPECT_EQ(std::filesystem::current_path() / "week", plan.folder);
}

const char* const kHeader = "Lexigrid v1.0 Puzzle Book File\r\nCopyright 2026 Lexigrid Team\r\n";

TEST(TitleFromBooks, ThePlayersBookFirstThenTheOthersElseTheName) {
  testsupport::TempFolder folder("given-title");
  testsupport::CurrentFolder inside(folder.root());
  EXPECT_EQ("ZOO", TitleFromBooks("ZOO"));
  folder.write("AAA.BK", std::string(kHeader) + "Zoo of class A\r\nZOO\r\n");
  EXPECT_EQ("Zoo of class A", TitleFromBooks("ZOO"));
  folder.write("LEXIGRID.BK", std::string(kHeader) + "Fruit\r\nFRUIT\r\nAt the zoo\r\nZOO\r\n");
  EXPECT_EQ("At the zoo", TitleFromBooks("ZOO"));
  // A damaged book is passed over.
  folder.write("LEXIGRID.BK", "damaged\r\n");
  EXPECT_EQ("Zoo of class A", TitleFromBooks("ZOO"));
}

}  // namespace
}  // namespace lexigrid::launch
