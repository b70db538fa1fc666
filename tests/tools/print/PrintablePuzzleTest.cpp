// PrintablePuzzleTest.cpp: a puzzle file's letters, list and rings as its printed pages show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/PuzzleWord.h"
#include "tools/print/PrintablePuzzle.h"

namespace lexigrid::print {
namespace {

// Makes printable puzzles from a title, a letter line and word records, then compares their
// letters, word list and rings with what the pages should show. A record holds its cells and
// direction as text, so Number turns a column and row, both counted from 0, into that text. The
// ring tests work in grid units, where one cell is 1 wide and 1 high, and BoundsOf reduces a ring
// to the Box that its points span.
std::string Number(int column, int row) { return std::to_string(CellNumberAt(column, row)); }

TEST(PrintablePuzzle, TheLettersAreTheLinesFirst225WithBlanksWhereItStopsShort) {
  const struct {
    const char* name;
    std::string line;
    std::string letters;
  } kCases[] = {
      {"whole", std::string(225, 'A'), std::string(225, 'A')},
      {"short", "ABC", "ABC" + std::string(222, ' ')},
      {"empty", "", std::string(225, ' ')},
      {"long, as a line of 250 is read", std::string(225, 'A') + std::string(25, 'Q'),
       std::string(225, 'A')},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(MakePrintPuzzle("T", c.line, {}).letters, c.letters) << c.name;
  }
}

TEST(PrintablePuzzle, TheListKeepsTheFilesOrderAndTextAndLeavesOutEmptyTexts) {
  // The empty text is dropped, but "ant" stays although it has no cells, so being listed does not
  // depend on having a ring. \xE9 is a single Latin-1 byte and must come through unchanged.
  const std::vector<PuzzleWord> words = {{"Polar bear", "1", "2", "3"},
                                         {"", "", "", ""},
                                         {"Caf\xE9", "1", "2", "3"},
                                         {"ant", "", "", ""}};
  EXPECT_EQ(MakePrintPuzzle("T", "", words).words,
            (std::vector<std::string>{"Polar bear", "Caf\xE9", "ant"}));
}

struct Box {
  double left, top, right, bottom;
};

Box BoundsOf(const Ring& ring) {
  // The box starts inside out, so the first point replaces all four sides. A ring without points
  // would keep these values and fail the checks on its edges.
  Box box{1e9, 1e9, -1e9, -1e9};
  for (const RingStroke& stroke : ring) {
    for (const GridPoint& p : stroke) {
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
             std::max(box.bottom, p.y)};
    }
  }
  return box;
}

TEST(PrintablePuzzle, ARingSurroundsItsWordsCellsForEachDirection) {
  // A ring reaches close to the outer edges of its first and last cells and stays inside
  // them, drawn as one stroke so that each corner can be rounded.
  const struct {
    const char* name;
    PuzzleWord word;
    // The right and bottom are outer edges, one past the last cell: columns 2 to 6 give 2 and 7.
    Box cells;    // the columns and rows the word's cells cover
    bool closed;  // false where the game's second side runs on along its end cap
  } kCases[] = {
      {"along row 3 from column 2 to 6",
       {"w", Number(2, 3), Number(6, 3), "1"},
       {2, 3, 7, 4},
       true},
      {"down column 14 from row 10",
       {"w", Number(14, 10), Number(14, 14), "3"},
       {14, 10, 15, 15},
       false},
      {"down to the right from the corner",
       {"w", Number(0, 0), Number(4, 4), "2"},
       {0, 0, 5, 5},
       true},
      {"down to the left", {"w", Number(9, 1), Number(6, 4), "4"}, {6, 1, 10, 5}, true},
  };
  for (const auto& c : kCases) {
    const PrintPuzzle puzzle = MakePrintPuzzle("T", "", {c.word});
    ASSERT_EQ(puzzle.rings.size(), 1u) << c.name;
    ASSERT_EQ(puzzle.rings[0].size(), 1u) << c.name;
    // A closed stroke ends on the very point it began with.
    EXPECT_EQ(puzzle.rings[0][0].front() == puzzle.rings[0][0].back(), c.closed) << c.name;
    const Box box = BoundsOf(puzzle.rings[0]);
    EXPECT_GE(box.left, c.cells.left) << c.name;
    EXPECT_GE(box.top, c.cells.top) << c.name;
    EXPECT_LE(box.right, c.cells.right) << c.name;
    EXPECT_LE(box.bottom, c.cells.bottom) << c.name;
    // With the checks above, this leaves a narrow band on each side: for columns 2 to 6 the left
    // edge lies from 2 up to 2.35 and the right from above 6.65 to 7.
    EXPECT_LT(box.left, c.cells.left + 0.35) << c.name;
    EXPECT_LT(box.top, c.cells.top + 0.35) << c.name;
    EXPECT_GT(box.right, c.cells.right - 0.35) << c.name;
    EXPECT_GT(box.bottom, c.cells.bottom - 0.35) << c.name;
  }
}

TEST(PrintablePuzzle, AWordTheGameCouldNeverRingGetsNoRingButStaysListed) {
  // Each row spoils one field of an otherwise plain record. 65537 is 65536 + 1, so a direction cut
  // to sixteen bits before its range check would pass as 1.
  const PuzzleWord kWords[] = {
      {"cell 0", "0", "31", "1"},
      {"cell 226", "1", "226", "1"},
      {"blank after the number", "12 ", "31", "1"},
      {"direction 0", "1", "31", "0"},
      {"direction 5", "1", "31", "5"},
      {"direction 65537, 1 in sixteen bits", "1", "31", "65537"},
      {"direction not a number", "1", "31", "x"},
  };
  for (const PuzzleWord& word : kWords) {
    const PrintPuzzle puzzle = MakePrintPuzzle("T", "", {word});
    EXPECT_TRUE(puzzle.rings.empty()) << word.text;
    EXPECT_EQ(puzzle.words, std::vector<std::string>{word.text}) << word.text;
  }
}

}  // namespace
}  // namespace lexigrid::print
