// PuzzleSessionTest.cpp: starting a read puzzle, clearing it, removing a row.
#include "model/PuzzleSession.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameState.h"
#include "tests/model/WordStores.h"

namespace lexigrid {
namespace {

using test::Entries;
using test::FillWords;
using test::kFourWords;
using test::ReadStores;
using test::Stores;
using test::WordRow;

// Covers the life of a puzzle in GameState: starting one copies the read grid line and word
// records into the text stores, clearing empties those stores, and removing takes one word out of
// them. Each test sets fields by hand, makes one call and reads the stores back. A word is one row
// spread over wordList, startStore, endStore and directionStore, so the same index must mean the
// same word in the four of them.
TEST(StartLoadedPuzzle, CopiesTheReadPuzzleIntoTheStores) {
  GameState state;
  // A grid line of 17 letters: the rest of the 225 cells are blank.
  state.gridLine = "ABCDEFGHIJKLMNOPQ";
  state.puzzleWordCount = 2;
  state.puzzleWords[0] = PuzzleWord{"ZEBRA", "1", "61", "1"};
  state.puzzleWords[1] = PuzzleWord{"ASP", "2", "4", "3"};
  // A third record beyond the count is not copied.
  state.puzzleWords[2] = PuzzleWord{"GHOST", "9", "10", "3"};
  state.foundCount = 4;
  state.unsavedProgress = true;
  state.elapsedSeconds = 77;
  StartLoadedPuzzle(state);

  const std::vector<std::string> letters = Entries(*state.letterStore);
  ASSERT_EQ(225u, letters.size());
  EXPECT_EQ("A", letters[0]);
  // Letters are stored row by row, 15 to a row, so index 15 opens row 1; the words' cell numbers
  // run down the columns instead.
  EXPECT_EQ("P", letters[15]);  // row 1, column 0
  EXPECT_EQ("Q", letters[16]);
  EXPECT_EQ(" ", letters[17]);
  EXPECT_EQ(" ", letters[224]);
  EXPECT_EQ((Stores{{"ZEBRA", "ASP"}, {"1", "2"}, {"61", "4"}, {"1", "3"}}), ReadStores(state));
  EXPECT_EQ(2, state.wordsLeft);
  EXPECT_TRUE(state.puzzleActive);
  EXPECT_TRUE(state.loadOk);
  EXPECT_TRUE(state.clockRunning);
  EXPECT_FALSE(state.unsavedProgress);
  EXPECT_EQ(0, state.foundCount);
  // The elapsed count survives the start, unlike foundCount, so a count set beforehand carries on.
  EXPECT_EQ(77, state.elapsedSeconds);
}

TEST(StartLoadedPuzzle, APuzzleOfNoWordsStartsWithAnEmptyList) {
  GameState state;
  state.gridLine = std::string(225, 'X');
  StartLoadedPuzzle(state);
  EXPECT_EQ(225, state.letterStore->count());
  EXPECT_EQ(0, state.wordList->count());
  EXPECT_EQ(0, state.wordsLeft);
  EXPECT_TRUE(state.puzzleActive);
}

TEST(ClearPuzzle, EmptiesTheStoresAndEndsThePuzzle) {
  GameState state;
  FillWords(state, kFourWords);
  state.letterStore->append("A");
  state.foundCount = 2;
  state.puzzleActive = true;
  state.unsavedProgress = true;
  ClearPuzzle(state);
  for (const TextStore* store :
       {state.wordList.get(), state.letterStore.get(), state.startStore.get(), state.endStore.get(),
        state.directionStore.get()}) {
    EXPECT_EQ(0, store->count());
  }
  EXPECT_EQ(0, state.foundCount);
  EXPECT_FALSE(state.puzzleActive);
  // wordsLeft and unsavedProgress keep their values, so after a clear the count cannot be used as
  // the length of the now empty lists.
  EXPECT_EQ(4, state.wordsLeft);
  EXPECT_TRUE(state.unsavedProgress);
}

TEST(RemoveWord, TheFourStoresLoseTheSameRow) {
  GameState state;
  FillWords(state, kFourWords);
  // Index 1 is zero-based: W2 goes together with its 16, 20 and 3.
  RemoveWord(state, 1);
  EXPECT_EQ((Stores{{"W1", "W3", "W4"}, {"1", "31", "46"}, {"5", "35", "50"}, {"3", "3", "3"}}),
            ReadStores(state));
  EXPECT_EQ(3, state.wordsLeft);
}

}  // namespace
}  // namespace lexigrid
