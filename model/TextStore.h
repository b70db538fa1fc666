// TextStore.h: an ordered, unsorted list of texts with at most one selected entry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexigrid {

// The model of a list box control. The in-memory implementation serves the model and
// its tests; the front end binds list box controls behind the same interface.
class TextStore {
 public:
  virtual ~TextStore() = default;

  // Adds an entry at the end; entries keep the order in which they were appended.
  virtual void append(std::string_view text) = 0;
  // Removes entry index; later entries move up by one. An index that does not exist
  // removes nothing.
  virtual void remove(int index) = 0;
  // Removes every entry; nothing is selected afterwards.
  virtual void clear() = 0;
  // Makes entry index the selection; an index that does not exist leaves none selected.
  // Selecting this way never reports a selection change to anyone.
  virtual void select(int index) = 0;
  // The selected index, or -1.
  virtual int selectedIndex() const = 0;
  // Copies the selected entry cut to at most maxChars characters into buffer; with no
  // selection, buffer is left exactly as it was.
  virtual void selectedText(std::size_t maxChars, std::string& buffer) const = 0;
  // The number of entries.
  virtual int count() const = 0;
  // Entry index whole, without selecting it (the board's painting reads every letter this
  // way); empty for an index that does not exist. Valid until the store next changes.
  virtual std::string_view entry(int index) const = 0;
};

}  // namespace lexigrid
