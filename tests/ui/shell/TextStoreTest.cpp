// TextStoreTest.cpp: the word store rules, held alike by the in-memory store and a list box.
#include <functional>

#include "model/MemoryTextStore.h"
#include "tests/support/StoreEntries.h"
#include "tests/ui/shell/ShellTestSupport.h"
#include "ui/InfoDialog.h"
#include "ui/ListBoxStore.h"

namespace lexigrid::test {
namespace {

enum class StoreKind { Memory, ListBox };

class TextStoreTest : public ShellTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    if (GetParam() == StoreKind::Memory) {
      store = std::make_unique<MemoryTextStore>();
    } else {
      window = MakeMainWindow();
      store = std::make_unique<ListBoxStore>(*window,
                                             ids::kLetterStore);  // a hidden store works the same
    }
  }
  void TearDown() override {
    store.reset();
    window.reset();
    ShellTest::TearDown();
  }

  // The entries joined by commas, read through the selection, which is put back afterwards.
  std::string Entries() {
    const std::vector<std::string> texts = test::Entries(*store);
    std::string all;
    for (std::size_t i = 0; i < texts.size(); ++i) all += (i ? "," : "") + texts[i];
    return all;
  }

  std::unique_ptr<BoardWindow> window;
  std::unique_ptr<TextStore> store;
};

TEST_P(TextStoreTest, KeepsAppendOrderAndClosesGapsOnRemove) {
  for (const char* w : {"PIKE", "CARP", "EEL", "BASS"}) store->append(w);
  EXPECT_EQ(Entries(), "PIKE,CARP,EEL,BASS");
  store->remove(1);
  EXPECT_EQ(Entries(), "PIKE,EEL,BASS");
  store->remove(3);  // no such entry
  store->remove(-1);
  EXPECT_EQ(Entries(), "PIKE,EEL,BASS");
  store->clear();
  EXPECT_EQ(store->count(), 0);
  EXPECT_EQ(store->selectedIndex(), -1);
}

// Reading an entry whole leaves the selection alone, and the reading stays in step with
// every change.
TEST_P(TextStoreTest, ReadsEntriesWithoutSelectingThem) {
  for (const char* w : {"PIKE", "CARP", "EEL"}) store->append(w);
  store->select(2);
  const auto all = [this] {
    std::string out;
    for (int i = -1; i <= store->count(); ++i) out += std::string(store->entry(i)) + "|";
    return out;
  };
  EXPECT_EQ(all(), "|PIKE|CARP|EEL||");
  EXPECT_EQ(store->selectedIndex(), 2);
  store->remove(0);
  EXPECT_EQ(all(), "|CARP|EEL||");
  EXPECT_EQ(Entries(), "CARP,EEL");
  store->clear();
  store->append("RUDD");
  EXPECT_EQ(all(), "|RUDD||");
}

TEST_P(TextStoreTest, ReadsOnlyThroughTheSelectionCutToTheReadersLength) {
  store->append("STICKLEBACK");
  store->append("RUDD");
  std::string buffer = "as it was";
  store->selectedText(4, buffer);  // nothing selected: the buffer stays
  EXPECT_EQ(buffer, "as it was");

  struct Case {
    int select;
    std::size_t maxChars;
    int selected;
    const char* text;
  };
  const Case cases[] = {
      {0, 5, 0, "STICK"},
      {0, 50, 0, "STICKLEBACK"},
      {1, 4, 1, "RUDD"},
      {1, 1, 1, "R"},
      // An index that does not exist leaves none selected and the buffer as it was.
      {2, 4, -1, "as it was"},
      {-1, 4, -1, "as it was"},
  };
  for (const Case& c : cases) {
    store->select(c.select);
    std::string text = "as it was";
    store->selectedText(c.maxChars, text);
    EXPECT_EQ(store->selectedIndex(), c.selected) << c.select << "/" << c.maxChars;
    EXPECT_EQ(text, c.text) << c.select << "/" << c.maxChars;
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, TextStoreTest,
                         ::testing::Values(StoreKind::Memory, StoreKind::ListBox),
                         [](const ::testing::TestParamInfo<StoreKind>& param) {
                           return param.param == StoreKind::Memory ? "Memory" : "ListBox";
                         });

using ListBoxStoreTest = ShellTest;

TEST_F(ListBoxStoreTest, AStoreWhoseWindowIsGoneHoldsNothing) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  ListBoxStore store(*window, ids::kWordList);
  store.append("NEWT");
  window->destroy();
  EXPECT_EQ(store.count(), 0);
  EXPECT_EQ(store.selectedIndex(), -1);
  store.append("TOAD");  // ignored, and nothing dead is touched
  EXPECT_EQ(store.entry(0), "");
  std::string text = "kept";
  store.selectedText(10, text);
  EXPECT_EQ(text, "kept");
}

}  // namespace
}  // namespace lexigrid::test
