// ListBoxStore.cpp: the word store operations as list box operations.
#include "ui/ListBoxStore.h"

namespace lexigrid {

ListBoxStore::ListBoxStore(platform::Window& owner, int controlId)
    : owner_(owner), controlId_(controlId) {}

bool ListBoxStore::live() const { return owner_.isCreated() && owner_.hasItem(controlId_); }

void ListBoxStore::append(std::string_view text) {
  if (!live()) return;
  owner_.listBox(controlId_).append(text);
  entries_.emplace_back(text);
}

void ListBoxStore::remove(int index) {
  if (!live()) return;
  owner_.listBox(controlId_).remove(index);
  if (index >= 0 && index < static_cast<int>(entries_.size()))
    entries_.erase(entries_.begin() + index);
}

void ListBoxStore::clear() {
  if (!live()) return;
  owner_.listBox(controlId_).clear();
  entries_.clear();
}

void ListBoxStore::select(int index) {
  if (live()) owner_.listBox(controlId_).select(index);
}

int ListBoxStore::selectedIndex() const {
  return live() ? owner_.listBox(controlId_).selectedIndex() : -1;
}

void ListBoxStore::selectedText(std::size_t maxChars, std::string& buffer) const {
  if (live()) owner_.listBox(controlId_).selectedText(maxChars, buffer);
}

// From the plain copy: reading a hidden store must not make its control (a window makes a
// hidden list box's widget only when a call first reaches it).
int ListBoxStore::count() const { return live() ? static_cast<int>(entries_.size()) : 0; }

std::string_view ListBoxStore::entry(int index) const {
  if (!live() || index < 0 || index >= static_cast<int>(entries_.size())) return {};
  return entries_[static_cast<std::size_t>(index)];
}

}  // namespace lexigrid
