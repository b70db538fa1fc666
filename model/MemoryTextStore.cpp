// MemoryTextStore.cpp: the in-memory TextStore.
#include "model/MemoryTextStore.h"

namespace lexigrid {

void MemoryTextStore::append(std::string_view text) { entries_.emplace_back(text); }

void MemoryTextStore::remove(int index) {
  if (index < 0 || index >= count()) return;
  entries_.erase(entries_.begin() + index);
  // A list box drops the selection of a removed entry and keeps the others on their entry.
  if (selected_ == index) {
    selected_ = -1;
  } else if (selected_ > index) {
    --selected_;
  }
}

void MemoryTextStore::clear() {
  entries_.clear();
  selected_ = -1;
}

void MemoryTextStore::select(int index) {
  selected_ = (index >= 0 && index < count()) ? index : -1;
}

int MemoryTextStore::selectedIndex() const { return selected_; }

void MemoryTextStore::selectedText(std::size_t maxChars, std::string& buffer) const {
  if (selected_ < 0) return;
  buffer = entries_[static_cast<std::size_t>(selected_)].substr(0, maxChars);
}

int MemoryTextStore::count() const { return static_cast<int>(entries_.size()); }

std::string_view MemoryTextStore::entry(int index) const {
  if (index < 0 || index >= count()) return {};
  return entries_[static_cast<std::size_t>(index)];
}

}  // namespace lexigrid
