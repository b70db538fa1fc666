// SaveRefusalTest.cpp: a saved book that could not offer the save back refuses it, and neither
// file is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "tests/ui/play/PlayFixture.h"

namespace lexigrid::playtest {
namespace {

std::string HundredEntries() {
  std::string entries;
  for (int i = 1; i <= 100; ++i)
    entries += "Title " + std::to_string(i) + "\r\nP" + std::to_string(i) + "\r\n";
  return entries;
}

struct RefusedBook {
  const char* name;
  std::string bytes;
};

TEST_F(PlayTest, SaveIntoABookThatCannotKeepItIsRefusedAndWritesNeitherFile) {
  const RefusedBook kCases[] = {
      {"100 entries", BookFileText(HundredEntries())},
      {"damaged header", "Lexigrid v1.0 Puzzle Book File \r\nSmall Start\r\nFIRST\r\n"},
  };
  for (const RefusedBook& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenFreshWindow();
    std::remove("SECOND.SPZ");
    WriteTwoPuzzleBook();
    WriteFile("LEXIGRID.SBK", c.bytes);
    OpenPuzzle(1);
    DragCells(0, 0, 3, 0);
    ASSERT_EQ(1, state->foundCount);
    Answer(EndWith(platform::kIdOk));
    ClearLog();
    Command(ids::kSave);
    EXPECT_EQ(std::vector<std::string>({"beep 32", "dialog ERROR: Unable to save puzzle!"}), Log());
    EXPECT_TRUE(state->unsavedProgress);
    EXPECT_EQ(c.bytes, ReadFile("LEXIGRID.SBK"));
    // The book is asked before the progress is written: a refused save writes neither.
    EXPECT_FALSE(std::filesystem::exists("SECOND.SPZ"));
  }
}

}  // namespace
}  // namespace lexigrid::playtest
