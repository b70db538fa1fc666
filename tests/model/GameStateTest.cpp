// GameStateTest.cpp: the record's start values, which every phase of a game begins from.
#include "model/GameState.h"

#include <gtest/gtest.h>

#include "model/PixelTypes.h"

namespace lexigrid {
namespace {

TEST(GameState, StartsWithNoPuzzle) {
  const GameState state;
  EXPECT_FALSE(state.puzzleActive);
  EXPECT_FALSE(state.unsavedProgress);
  EXPECT_FALSE(state.loadOk);
  EXPECT_FALSE(state.clockRunning);
  EXPECT_FALSE(state.dragging);
  // The one flag that starts out true.
  EXPECT_TRUE(state.startNewLine);
  EXPECT_EQ(0, state.elapsedSeconds);
  EXPECT_EQ(0, state.wordsLeft);
  EXPECT_EQ(0, state.foundCount);
  EXPECT_EQ(BoardLayout{}, state.layout);
  EXPECT_EQ(Rgb(0, 255, 255), state.ringColour);
  EXPECT_EQ(1, state.ringColourIndex);
  EXPECT_EQ(BookKind::None, state.bookKind);
  // The stores are held by pointer, so a fresh state must already own all five, each of them
  // empty.
  for (const TextStore* store :
       {state.wordList.get(), state.letterStore.get(), state.startStore.get(), state.endStore.get(),
        state.directionStore.get()}) {
    // Stops the test here, since the next lines dereference the pointer.
    ASSERT_NE(nullptr, store);
    EXPECT_EQ(0, store->count());
    // -1 means no row is selected; 0 would be the first row.
    EXPECT_EQ(-1, store->selectedIndex());
  }
}

}  // namespace
}  // namespace lexigrid
