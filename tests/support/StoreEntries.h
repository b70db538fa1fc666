// StoreEntries.h: a text store's entries read back in order, for tests over any store.
#pragma once

#include <string>
#include <vector>

#include "model/TextStore.h"

namespace lexigrid::test {

// Every entry of the store in order, read through the selection, which is put back afterwards.
inline std::vector<std::string> Entries(TextStore& store) {
  const int kept = store.selectedIndex();
  std::vector<std::string> texts;
  for (int i = 0; i < store.count(); ++i) {
    std::string text;
    store.select(i);
    store.selectedText(100, text);
    texts.push_back(text);
  }
  store.select(kept);
  return texts;
}

}  // namespace lexigrid::test
