// TextStoreTest.cpp: the in-memory word store: order, deletes, selection and cut reads.
#include "model/MemoryTextStore.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameState.h"
#include "tests/model/WordStores.h"

namespace lexigrid {
namespace {

using test::Entries;

// Exercises the in-memory text store that holds the word lists: append order, removal by index,
// the single selection, and reads that copy the selected entry into a caller's buffer. A read
// depends on an earlier select, and with nothing selected it leaves the buffer as it was. This
// helper therefore starts the buffer with a marker text, which tells an untouched buffer from one
// that was set to empty. The last test removes one index from four stores to show that their rows
// stay aligned.
std::string ReadAt(TextStore& store, int index, std::size_t maxChars) {
  std::string text = "<untouched>";
  store.select(index);
  store.selectedText(maxChars, text);
  return text;
}

TEST(MemoryTextStore, KeepsAppendOrderUnsorted) {
  MemoryTextStore store;
  // APPLE appears twice because equal texts must stay separate entries: the stores are matched by
  // index, so merging or sorting would shift rows.
  for (const char* text : {"PEAR", "APPLE", "FIG", "APPLE"}) store.append(text);
  EXPECT_EQ((std::vector<std::string>{"PEAR", "APPLE", "FIG", "APPLE"}), Entries(store));
  // Appending does not select; a caller that wants a current entry has to select it.
  EXPECT_EQ(-1, store.selectedIndex());
}

TEST(MemoryTextStore, DeleteMovesLaterEntriesUp) {
  struct Case {
    int index;
    std::vector<std::string> left;
  };
  const Case kCases[] = {
      {0, {"B", "C", "D"}},
      {2, {"A", "B", "D"}},
      {3, {"A", "B", "C"}},
      // An index that does not exist removes nothing.
      {4, {"A", "B", "C", "D"}},
      {-1, {"A", "B", "C", "D"}},
  };
  for (const auto& c : kCases) {
    MemoryTextStore store;
    for (const char* text : {"A", "B", "C", "D"}) store.append(text);
    store.remove(c.index);
    EXPECT_EQ(c.left, Entries(store)) << "delete " << c.index;
  }
}

TEST(MemoryTextStore, SelectionAndCutReads) {
  struct Case {
    int select;
    std::size_t maxChars;
    std::string read;  // "<untouched>": the buffer kept what it held
    int selected;
  };
  // maxChars is an upper limit: LONGWORD read with 4 gives LONG, with 50 the whole word. A limit
  // of 0 still writes the buffer, leaving it empty rather than untouched.
  const Case kCases[] = {
      {0, 4, "LONG", 0},
      {0, 50, "LONGWORD", 0},
      {1, 4, "12", 1},
      {1, 0, "", 1},
      // Selecting an index that does not exist leaves none selected, and the read keeps the buffer.
      {2, 4, "<untouched>", -1},
      {-1, 4, "<untouched>", -1},
      {-7, 4, "<untouched>", -1},
  };
  for (const auto& c : kCases) {
    MemoryTextStore store;
    store.append("LONGWORD");
    store.append("12");
    EXPECT_EQ(c.read, ReadAt(store, c.select, c.maxChars)) << "select " << c.select;
    // ReadAt has already made the selection, so this check must follow it.
    EXPECT_EQ(c.selected, store.selectedIndex()) << "select " << c.select;
  }
}

TEST(MemoryTextStore, ReadWithNoSelectionLeavesBufferUnchanged) {
  MemoryTextStore store;
  std::string buffer = "previous";
  store.selectedText(4, buffer);
  EXPECT_EQ("previous", buffer);
  store.append("X");
  store.selectedText(4, buffer);
  EXPECT_EQ("previous", buffer);
  store.select(0);
  // Entry 0 is selected first so that the clear has a selection to drop; the read after it must
  // again leave the buffer alone.
  store.clear();
  EXPECT_EQ(-1, store.selectedIndex());
  store.selectedText(4, buffer);
  EXPECT_EQ("previous", buffer);
}

TEST(MemoryTextStore, DeleteKeepsTheSelectionOnItsEntry) {
  struct Case {
    int selected;
    int removed;
    int selectedAfter;
  };
  const Case kCases[] = {
      {2, 0, 1},   // an earlier entry goes: the selection follows its entry up
      {1, 2, 1},   // a later entry goes: nothing moves
      {1, 1, -1},  // the selected entry goes: nothing is selected
  };
  for (const auto& c : kCases) {
    MemoryTextStore store;
    for (const char* text : {"A", "B", "C"}) store.append(text);
    store.select(c.selected);
    store.remove(c.removed);
    EXPECT_EQ(c.selectedAfter, store.selectedIndex()) << c.selected << " then delete " << c.removed;
  }
}

TEST(WordStores, LockstepDeleteKeepsTheFourStoresAgreeing) {
  GameState state;
  const std::array<TextStore*, 4> stores{state.wordList.get(), state.startStore.get(),
                                         state.endStore.get(), state.directionStore.get()};
  const char* const rows[][4] = {{"ONE", "1", "5", "3"},
                                 {"TWO", "16", "76", "1"},
                                 {"THREE", "31", "35", "3"},
                                 {"FOUR", "200", "4", "4"}};
  // One row of the table is one word; column s goes to store s, in the order of the stores array.
  for (const auto& row : rows)
    for (std::size_t s = 0; s < stores.size(); ++s) stores[s]->append(row[s]);

  // The same index goes to each store. Skipping one would pair THREE with the cells or direction
  // of TWO.
  for (TextStore* store : stores) store->remove(1);

  for (std::size_t s = 0; s < stores.size(); ++s) {
    // Row 1 is left out, so THREE moves to index 1 and FOUR to index 2 in each store.
    const std::vector<std::string> expected{rows[0][s], rows[2][s], rows[3][s]};
    EXPECT_EQ(expected, Entries(*stores[s])) << "store " << s;
  }
}

}  // namespace
}  // namespace lexigrid
