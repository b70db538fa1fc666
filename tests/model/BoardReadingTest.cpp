// BoardReadingTest.cpp: what a screen reader reads of the board, straight from a game state.
#include "model/BoardReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/BoardGeometry.h"
#include "model/BoardReadingWatch.h"
#include "model/GameState.h"

namespace lexigrid {
namespace {

// Finds that cross, run backwards, or are damaged (off the board, or on no line).
TEST(BoardReadingTest, EachCellNamesItsLetterAndTheFoundWordsThroughIt) {
  GameState state;
  EXPECT_EQ("Board", BoardName(state));
  EXPECT_EQ(CellReading{}, ReadBoard(state)[0]) << "nothing on the board";

  state.currentTitle = "Cats";
  state.puzzleActive = true;
  state.gridLine = std::string(225, 'X');
  state.gridLine[0] = 'C';
  state.gridLine[224] = ' ';
  for (int p = 0; p < 225; ++p)
    state.letterStore->append(state.gridLine.substr(static_cast<std::size_t>(p), 1));
  state.puzzleWordCount = 4;
  state.puzzleWords[0] = PuzzleWord{"CAT", "1", "31", "1"};  // row 0, columns 0 to 2
  state.puzzleWords[1] = PuzzleWord{"COW", "1", "3", "3"};   // column 0, rows 0 to 2
  state.puzzleWords[2] = PuzzleWord{"AXE", "31", "3", "4"};  // (2, 0) down to (0, 2)
  state.puzzleWords[3] = PuzzleWord{"ODD", "20", "1", "2"};  // (1, 4) and (0, 0): on no line
  state.foundCount = 5;
  state.found[0] = FoundWord{0, CellIdOfNumber(1), CellIdOfNumber(31), 1};
  state.found[1] = FoundWord{0, CellIdOfNumber(1), CellIdOfNumber(3), 3};
  state.found[2] = FoundWord{0, CellIdOfNumber(31), CellIdOfNumber(3), 4};
  state.found[3] = FoundWord{0, CellIdOfNumber(20), CellIdOfNumber(1), 2};
  state.found[4] = FoundWord{0, CellIdOfNumber(900), CellIdOfNumber(3), 4};  // off the board

  EXPECT_EQ("Cats", BoardName(state));
  const std::vector<CellReading> cells = ReadBoard(state);
  ASSERT_EQ(225u, cells.size());
  const auto at = [&](int column, int row) {
    return cells[static_cast<std::size_t>(row * 15 + column)];
  };
  EXPECT_EQ("C", at(0, 0).name);
  EXPECT_EQ("X", at(7, 7).name);
  EXPECT_EQ("", at(14, 14).name) << "a blank letter has no name";
  const struct {
    int column, row;
    const char* description;
  } expected[] = {
      {0, 0, "in CAT, found; in COW, found; in ODD, found"},
      {1, 0, "in CAT, found"},
      {2, 0, "in CAT, found; in AXE, found"},
      {0, 1, "in COW, found"},
      {0, 2, "in COW, found; in AXE, found"},
      {1, 1, "in AXE, found"},
      {1, 4, "in ODD, found"},
      {1, 2, ""},
      {3, 0, ""},
      {1, 3, ""},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(e.description, at(e.column, e.row).description) << e.column << "," << e.row;
  }
}

// A puzzle on the board with CAT (row 0, columns 0 to 2) found and COW still to find.
void PutCatsOnTheBoard(GameState& state) {
  state.currentTitle = "Cats";
  state.gridLine = std::string(225, 'X');
  for (int p = 0; p < 225; ++p) state.letterStore->append("X");
  state.puzzleWordCount = 2;
  state.puzzleWords[0] = PuzzleWord{"CAT", "1", "31", "1"};
  state.puzzleWords[1] = PuzzleWord{"COW", "1", "3", "3"};
  state.foundCount = 1;
  state.found[0] = FoundWord{0, CellIdOfNumber(1), CellIdOfNumber(31), 1};
  state.puzzleActive = true;
  state.wordsLeft = 1;
}

// Each part of the state the readings are made of, changed alone, is seen; what they are not
// made of is not.
TEST(BoardReadingWatchTest, SeesEveryChangeThatTheReadingsShow) {
  struct Change {
    const char* name;
    std::function<void(GameState&)> apply;
    bool seen;
  };
  // clang-format off
  const Change changes[] = {
    // What the readings show.
    {"another title", [](GameState& s) { s.currentTitle = "Dogs"; }, true},
    {"another letter", [](GameState& s) { s.gridLine[7] = 'Q'; }, true},
    {"a new find", [](GameState& s) { s.found[1] = FoundWord{1, CellIdOfNumber(1), CellIdOfNumber(3), 3}; s.foundCount = 2; }, true},
    {"a find forgotten", [](GameState& s) { s.foundCount = 0; }, true},
    {"a word renamed", [](GameState& s) { s.puzzleWords[0].text = "COT"; }, true},
    {"a word's cells", [](GameState& s) { s.puzzleWords[0].end = "46"; }, true},
    {"the board cleared", [](GameState& s) { s.letterStore->clear(); }, true},
    {"the last word found", [](GameState& s) { s.wordsLeft = 0; s.puzzleActive = false; }, true},
    // What they do not.
    {"the clock", [](GameState& s) { s.elapsedSeconds = 42; }, false},
    {"a drag", [](GameState& s) { s.dragging = true; s.shownLine = Line16{{1, 2}, {3, 4}}; }, false},
    {"beyond the counts", [](GameState& s) { s.found[5].startCell = 400; s.puzzleWords[9].text = "EMU"; }, false},
  };
  // clang-format on
  for (const Change& change : changes) {
    GameState state;
    PutCatsOnTheBoard(state);
    BoardReadingWatch watch;
    EXPECT_TRUE(watch.Changed(state)) << change.name << ": the first look";
    EXPECT_FALSE(watch.Changed(state)) << change.name << ": nothing changed";
    change.apply(state);
    EXPECT_EQ(change.seen, watch.Changed(state)) << change.name;
    EXPECT_FALSE(watch.Changed(state)) << change.name << ": seen once";
  }
}

// After the last word the board shows erased: its name says so and no cell has a letter. A
// puzzle still in play, or with words left, reads as before.
TEST(BoardReadingTest, ACompletedPuzzleReadsAsCompleteWithNoLetters) {
  GameState state;
  state.currentTitle = "Cats";
  state.gridLine = std::string(225, 'C');
  for (int p = 0; p < 225; ++p) state.letterStore->append("C");
  state.puzzleWordCount = 1;
  state.puzzleWords[0] = PuzzleWord{"CAT", "1", "31", "1"};
  state.foundCount = 1;
  state.found[0] = FoundWord{0, CellIdOfNumber(1), CellIdOfNumber(31), 1};
  // clang-format off
  const struct {
    const char* name;
    bool active;
    int wordsLeft;
    const char* boardName;
    const char* firstLetter;
  } cases[] = {
      {"in play, words left", true, 1, "Cats", "C"},
      {"in play, none left yet", true, 0, "Cats", "C"},
      {"over: the last word found", false, 0, "Cats: puzzle complete", ""},
      {"not in play, words left", false, 1, "Cats", "C"},
  };
  // clang-format on
  for (const auto& c : cases) {
    state.puzzleActive = c.active;
    state.wordsLeft = static_cast<std::int16_t>(c.wordsLeft);
    EXPECT_EQ(c.boardName, BoardName(state)) << c.name;
    const std::vector<CellReading> cells = ReadBoard(state);
    EXPECT_EQ(c.firstLetter, cells[0].name) << c.name;
    if (*c.firstLetter == '\0') {
      EXPECT_EQ("", cells[0].description) << c.name;
      EXPECT_EQ(std::count(cells.begin(), cells.end(), CellReading{}), 225) << c.name;
    }
  }
}

}  // namespace
}  // namespace lexigrid
