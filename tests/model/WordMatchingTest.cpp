// WordMatchingTest.cpp: matching a drag's two cells and recording finds.
#include "model/WordMatching.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/BoardGeometry.h"
#include "model/GameState.h"
#include "tests/model/WordStores.h"

namespace lexigrid {
namespace {

using test::Entries;
using test::FillWords;
using test::WordRow;

// CAT along row 0 from column 0 (cells 1, 16, 31); DOG down column 1 from row 1 (cells 17..19);
// EMU up-left diagonal stored from its upper left end (cells 33, 49, 65).
const std::vector<WordRow> kThreeWords = {
    {"CAT", "1", "31", "1"},
    {"DOG", "17", "19", "3"},
    {"EMU", "33", "65", "2"},
};

// Each ring drawn: its direction, its two ends, and how many words were still listed.
struct DrawnRing {
  std::int16_t direction;
  Point16 start;
  Point16 end;
  // Taken at the moment of drawing, so it shows whether the word had been removed yet.
  int listed;
  friend bool operator==(const DrawnRing&, const DrawnRing&) = default;
};

// The returned drawer holds references, so state and rings must outlive it. It reads ringStart and
// ringEnd from the state, which works only because RecordFoundWord sets them before it calls the
// drawer.
RingDrawer Recorder(const GameState& state, std::vector<DrawnRing>& rings) {
  return [&state, &rings](std::int16_t direction) {
    rings.push_back({direction, state.ringStart, state.ringEnd, state.wordList->count()});
  };
}

// Matches and, on a match, records; returns whether the drag found a word.
bool Drag(GameState& state, CellId press, CellId release, std::vector<DrawnRing>* rings = nullptr) {
  // MatchSelection gets the cells as arguments, but RecordFoundWord takes them from the state, so
  // both fields must be set before recording.
  state.pressCell = press;
  state.releaseCell = release;
  if (!MatchSelection(state, press, release)) return false;
  std::vector<DrawnRing> ignored;
  // The result, which tells whether the puzzle is complete, is dropped here; tests that need it
  // call RecordFoundWord themselves.
  RecordFoundWord(state, Recorder(state, rings ? *rings : ignored));
  return true;
}

std::vector<std::string> Texts(GameState& state) { return Entries(*state.wordList); }

TEST(MatchSelection, EitherDirectionOfTheStoredEnds) {
  struct Case {
    CellId press, release;
    bool matched;
    bool reversed;
    int index;
  };
  // A cell id is the stored cell number plus 299: CAT's ends 1 and 31 are ids 300 and 330, EMU's
  // 33 and 65 are 332 and 364. The index is compared only for matches.
  const Case kCases[] = {
      {300, 330, true, false, 0},
      {330, 300, true, true, 0},
      {316, 318, true, false, 1},
      {318, 316, true, true, 1},
      {332, 364, true, false, 2},
      {364, 332, true, true, 2},
      // The right cells with anything between them; the wrong pair of ends.
      {300, 318, false, false, 0},
      {315, 330, false, false, 0},
      {300, 300, false, false, 0},
      // Numbers no board cell has.
      {299, 299, false, false, 0},
      {-32768, 32767, false, false, 0},
  };
  for (const auto& c : kCases) {
    GameState state;
    FillWords(state, kThreeWords);
    // Selecting entry 2 beforehand gives a miss something to preserve; FillWords would leave entry
    // 0 selected, which is also where CAT matches.
    state.wordList->select(2);
    EXPECT_EQ(c.matched, MatchSelection(state, c.press, c.release)) << c.press << "->" << c.release;
    EXPECT_EQ(c.reversed, state.reversedMatch) << c.press << "->" << c.release;
    // A miss leaves the visible list's selection where it was.
    EXPECT_EQ(c.matched ? c.index : 2, state.wordList->selectedIndex())
        << c.press << "->" << c.release;
  }
}

TEST(MatchSelection, AMissLeavesReversedMatchAlone) {
  GameState state;
  FillWords(state, kThreeWords);
  // Set by hand to show that the flag is written only on a match. After a miss it still describes
  // an earlier drag, so read it only when MatchSelection returned true.
  state.reversedMatch = true;
  EXPECT_FALSE(MatchSelection(state, 300, 301));
  EXPECT_TRUE(state.reversedMatch);
}

TEST(MatchSelection, PressAndReleaseOnOneCell) {
  struct Case {
    std::vector<WordRow> words;
    CellId cell;
    bool matched;
  };
  // Cell number 5 is id 304, which fits the stored ends in both orders; the expected flag shows
  // that the reversed reading wins.
  const Case kCases[] = {
      // Words whose ends differ never match a click.
      {kThreeWords, 300, false},
      {kThreeWords, 330, false},
      // A word stored with one cell as both ends matches, and counts as reversed.
      {{{"A", "5", "5", "1"}}, 304, true},
  };
  for (const auto& c : kCases) {
    GameState state;
    FillWords(state, c.words);
    EXPECT_EQ(c.matched, MatchSelection(state, c.cell, c.cell)) << c.cell;
    EXPECT_EQ(c.matched, state.reversedMatch) << c.cell;
  }
}

TEST(MatchSelection, ScansOnlyTheRemainingCount) {
  GameState state;
  FillWords(state, kThreeWords);
  // EMU is still in the stores at index 2, but a count of 2 limits the scan to indexes 0 and 1.
  // wordsLeft must therefore be kept in step with the stores.
  state.wordsLeft = 2;
  EXPECT_FALSE(MatchSelection(state, 332, 364));
  EXPECT_TRUE(MatchSelection(state, 316, 318));
}

TEST(MatchSelection, UnconvertibleStoredCellsMatchNoPairOfBoardCells) {
  GameState state;
  // Neither X1 nor the empty text is a number, so both convert to 0. That corresponds to id 299,
  // one below the first board cell, and no real drag can reach it.
  FillWords(state, {{"BAD", "X1", "", "1"}});
  for (CellId press = kFirstCellId; press <= kLastCellId; ++press) {
    for (CellId release = kFirstCellId; release <= kLastCellId; ++release) {
      // ASSERT leaves the test at the first wrong pair instead of reporting each of the many that
      // could follow.
      ASSERT_FALSE(MatchSelection(state, press, release)) << press << "->" << release;
    }
  }
}

TEST(RecordFoundWord, BothDragDirectionsGiveTheSameRecordAndRing) {
  struct Case {
    CellId press, release;
  };
  // The same word, EMU, dragged from its first cell and then from its last; the expectations below
  // are shared by both.
  const Case kCases[] = {{332, 364}, {364, 332}};
  for (const auto& c : kCases) {
    GameState state;
    FillWords(state, kThreeWords);
    std::vector<DrawnRing> rings;
    ASSERT_TRUE(Drag(state, c.press, c.release, &rings)) << c.press;

    ASSERT_EQ(1, state.foundCount) << c.press;
    // The record holds the list index, the first cell, the last cell and the direction code, in
    // the word's own order even when the drag ran 364 to 332.
    EXPECT_EQ((FoundWord{2, 332, 364, 2}), state.found[0]) << c.press;
    // The ring runs from the word's first cell (column 2, row 2) to its last (column 4, row 4),
    // and is drawn while the word is still listed.
    const DrawnRing expected{2, {240, 142}, {296, 186}, 3};
    ASSERT_EQ(1u, rings.size()) << c.press;
    EXPECT_EQ(expected, rings[0]) << c.press;
    EXPECT_EQ((Point16{240, 142}), state.ringStart) << c.press;
    EXPECT_EQ((Point16{296, 186}), state.ringEnd) << c.press;
    // From here on the press cell is the word's first cell.
    EXPECT_EQ(332, state.pressCell) << c.press;
    EXPECT_EQ(364, state.releaseCell) << c.press;

    EXPECT_TRUE(state.unsavedProgress) << c.press;
    EXPECT_EQ(2, state.wordsLeft) << c.press;
    EXPECT_EQ((std::vector<std::string>{"CAT", "DOG"}), Texts(state)) << c.press;
    EXPECT_EQ((std::vector<std::string>{"1", "17"}), Entries(*state.startStore)) << c.press;
    EXPECT_EQ((std::vector<std::string>{"31", "19"}), Entries(*state.endStore)) << c.press;
    EXPECT_EQ((std::vector<std::string>{"1", "3"}), Entries(*state.directionStore)) << c.press;
    // Removing the selected entry leaves a store with no selection, so entry 0 being selected here
    // means recording picks the first remaining word again.
    EXPECT_EQ(0, state.wordList->selectedIndex()) << c.press;
  }
}

TEST(RecordFoundWord, WithoutARingDrawerStillRecords) {
  GameState state;
  FillWords(state, kThreeWords);
  state.pressCell = 316;
  state.releaseCell = 318;
  ASSERT_TRUE(MatchSelection(state, 316, 318));
  // An empty drawer is allowed and skips only the ring. The result is false because CAT and EMU
  // are still to be found.
  EXPECT_FALSE(RecordFoundWord(state, RingDrawer{}));
  EXPECT_EQ((FoundWord{1, 316, 318, 3}), state.found[0]);
}

TEST(RecordFoundWord, WithNothingSelectedChangesNothing) {
  GameState state;
  FillWords(state, kThreeWords);
  // RecordFoundWord learns which word was found from the selection of wordList. FillWords selected
  // entry 0, so that has to be undone to reach the case with no word.
  state.wordList->select(-1);
  std::vector<DrawnRing> rings;
  EXPECT_FALSE(RecordFoundWord(state, Recorder(state, rings)));
  EXPECT_TRUE(rings.empty());
  EXPECT_EQ(0, state.foundCount);
  EXPECT_EQ(3, state.wordsLeft);
  EXPECT_FALSE(state.unsavedProgress);
  EXPECT_EQ(3, state.wordList->count());
}

TEST(RecordFoundWord, DuplicateWordsAreFoundEarliestFirst) {
  GameState state;
  // TOP and POT share cells 1 to 3, so a single drag fits both; the scan takes the lower index and
  // the other stays for a second drag.
  FillWords(state, {{"TOP", "1", "3", "3"}, {"MID", "100", "102", "3"}, {"POT", "1", "3", "3"}});
  std::vector<DrawnRing> rings;
  ASSERT_TRUE(Drag(state, 300, 302, &rings));
  EXPECT_EQ((std::vector<std::string>{"MID", "POT"}), Texts(state));
  // Dragged backwards this time. POT has moved from index 2 to 1 after TOP left, and its record
  // still runs from 300 to 302.
  ASSERT_TRUE(Drag(state, 302, 300, &rings));
  EXPECT_EQ((std::vector<std::string>{"MID"}), Texts(state));
  ASSERT_EQ(2, state.foundCount);
  EXPECT_EQ((FoundWord{0, 300, 302, 3}), state.found[0]);
  EXPECT_EQ((FoundWord{1, 300, 302, 3}), state.found[1]);
  ASSERT_EQ(2u, rings.size());
  EXPECT_EQ(rings[0].start, rings[1].start);
  EXPECT_EQ(rings[0].end, rings[1].end);
  // Only MID is left, at ids 399 to 401, so the same drag no longer finds anything.
  EXPECT_FALSE(Drag(state, 300, 302));
}

TEST(RecordFoundWord, APuzzleWithNoWordsNeverMatchesOrCompletes) {
  GameState state;
  FillWords(state, {});
  // FillWords asks for entry 0, but an empty list has none, so nothing is selected.
  EXPECT_EQ(-1, state.wordList->selectedIndex());
  // The ids are sampled in uneven steps, from 295 to 530, which goes past the 225 board cells (300
  // to 524) at both ends.
  for (CellId press = 295; press <= 530; press += 7) {
    for (CellId release = 295; release <= 530; release += 5) {
      EXPECT_FALSE(MatchSelection(state, press, release)) << press << "->" << release;
    }
  }
  EXPECT_EQ(0, state.foundCount);
  EXPECT_FALSE(state.unsavedProgress);
}

TEST(RecordFoundWord, TheLastWordCompletesAndLeavesNoSelection) {
  GameState state;
  FillWords(state, {{"ONLY", "1", "46", "1"}});
  state.pressCell = 345;
  state.releaseCell = 300;
  ASSERT_TRUE(MatchSelection(state, 345, 300));
  // True because this find brings wordsLeft from 1 to 0.
  EXPECT_TRUE(RecordFoundWord(state, RingDrawer{}));
  EXPECT_EQ(0, state.wordsLeft);
  EXPECT_EQ(0, state.wordList->count());
  // With the list empty there is no first entry to select again.
  EXPECT_EQ(-1, state.wordList->selectedIndex());
  for (TextStore* store :
       {state.startStore.get(), state.endStore.get(), state.directionStore.get()})
    EXPECT_EQ(0, store->count());
}

TEST(RecordFoundWord, ListIndexCountsAmongTheRemainingWords) {
  GameState state;
  FillWords(state, {{"W1", "1", "2", "3"},
                    {"W2", "16", "17", "3"},
                    {"W3", "31", "32", "3"},
                    {"W4", "46", "47", "3"},
                    {"W5", "61", "62", "3"}});
  ASSERT_TRUE(Drag(state, 330, 331));  // W3, index 2 of 5
  ASSERT_TRUE(Drag(state, 361, 360));  // W5, index 4 of 5, now 3 of the remaining 4
  ASSERT_TRUE(Drag(state, 345, 346));  // W4, index 3 of 5, now 2 of the remaining 3
  ASSERT_EQ(3, state.foundCount);
  // listIndex is the position at the time of the find, not in the full puzzle. W5 is recorded as 3
  // because W3 had gone, so an index makes sense only together with the finds before it.
  EXPECT_EQ(2, state.found[0].listIndex);
  EXPECT_EQ(3, state.found[1].listIndex);
  EXPECT_EQ(2, state.found[2].listIndex);
  EXPECT_EQ((std::vector<std::string>{"W1", "W2"}), Texts(state));
}

// A hundred words, word k (0..99) stored from cell number k + 1 to k + 126 (column + 8).
std::vector<WordRow> HundredWords() {
  std::vector<WordRow> words;
  for (int k = 0; k < kMaxPuzzleWords; ++k) {
    // The end lies 120 cells past the start, which is 8 columns of 15: word 0 runs from 1 to 121
    // and word 99 from 100 to 220, still within the 225 cells. No two words share a start, so each
    // drag fits one word.
    words.push_back({"W" + std::to_string(k), std::to_string(k + 1), std::to_string(k + 121), "1"});
  }
  return words;
}

TEST(RecordFoundWord, EveryWordOfAHundredWordPuzzleIsRecorded) {
  GameState state;
  FillWords(state, HundredWords());
  std::vector<DrawnRing> rings;
  // Found from the back of the list, so each find is the last remaining word.
  for (int k = kMaxPuzzleWords - 1; k >= 0; --k) {
    const auto first = static_cast<CellId>(kFirstCellId + k);
    const auto last = static_cast<CellId>(kFirstCellId + k + 120);
    // Dragged from last to first, so each match is a reversed one while the records are expected
    // in forward order.
    ASSERT_TRUE(Drag(state, last, first, &rings)) << k;
  }
  ASSERT_EQ(kMaxPuzzleWords, state.foundCount);
  ASSERT_EQ(static_cast<std::size_t>(kMaxPuzzleWords), rings.size());
  EXPECT_EQ(0, state.wordsLeft);
  for (const int record : {1, 40, 41, 42, 99, 100}) {
    // Record numbers count from 1 and the finds ran backwards: record 1 is word 99, record 41 is
    // word 59 and record 100 is word 0. Words 0 to k were listed when word k was found, so its
    // list index is k too.
    const int k = kMaxPuzzleWords - record;
    const FoundWord expected{static_cast<std::int16_t>(k), static_cast<CellId>(300 + k),
                             static_cast<CellId>(420 + k), 1};
    EXPECT_EQ(expected, state.found[static_cast<std::size_t>(record - 1)]) << "record " << record;
  }
}

TEST(RecordFoundWord, TheFortyFirstFindIsRecorded) {
  GameState state;
  FillWords(state, HundredWords());
  for (int k = 0; k < 40; ++k) {
    // Found from the front, so the wanted word is at index 0 each time.
    ASSERT_TRUE(Drag(state, static_cast<CellId>(300 + k), static_cast<CellId>(420 + k))) << k;
  }
  ASSERT_TRUE(Drag(state, 340, 460));
  EXPECT_EQ(41, state.foundCount);
  // Word 40 is stored from 41 to 161, which gives ids 340 and 460; the 40 words before it have
  // gone, so its index is 0.
  EXPECT_EQ((FoundWord{0, 340, 460, 1}), state.found[40]);
  EXPECT_EQ(59, state.wordsLeft);
}

TEST(RecordFoundWord, AFindBeyondTheTableIsRingedAndRemovedButNotRecorded) {
  GameState state;
  FillWords(state, {{"EXTRA", "1", "3", "3"}});
  // Pretends that the table is full without making that many finds.
  state.foundCount = kMaxFoundWords;
  // A recognisable record in the last slot would show an overwrite if the new find were stored
  // there.
  const FoundWord lastRecord{7, 301, 302, 4};
  state.found.back() = lastRecord;
  std::vector<DrawnRing> rings;
  state.pressCell = 300;
  state.releaseCell = 302;
  ASSERT_TRUE(MatchSelection(state, 300, 302));
  // Still true: completion depends on the words left, not on whether the find could be recorded.
  EXPECT_TRUE(RecordFoundWord(state, Recorder(state, rings)));
  EXPECT_EQ(kMaxFoundWords, state.foundCount);
  EXPECT_EQ(lastRecord, state.found.back());
  EXPECT_EQ(1u, rings.size());
  EXPECT_EQ(0, state.wordList->count());
  EXPECT_TRUE(state.unsavedProgress);
}

}  // namespace
}  // namespace lexigrid
