// ListBoxStore.cpp: the word store operations as list box operations.
#include "ui/ListBoxStore.h"

namespace lexigrid {

ListBoxStore::ListBoxStore(platform::Window& owner, int controlId)
    : owner_(owner), controlId_(controlId) {}

bool ListBoxStore::live() const { return owner_.isCreated() && owner_.hasItem(controlId_); }

void ListBoxStore::append(std::string_view text) {
  if (live()) owner_.listBox(controlId_).append(text);
}

void ListBoxStore::remove(int index) {
  if (live()) owner_.listBox(controlId_).remove(index);
}

void ListBoxStore::clear() {
  if (live()) owner_.listBox(controlId_).clear();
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

int ListBoxStore::count() const { return live() ? owner_.listBox(controlId_).count() : 0; }

}  // namespace lexigrid
