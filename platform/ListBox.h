// ListBox.h: a handle onto one list box control of a window.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class QListWidget;

namespace platform {

// Unsorted. Valid while its window exists; a handle onto nothing (listBox() of an id that is
// no list box) does nothing. Selecting through this handle sends no notification; only the
// player's clicks and arrow keys send kListSelChange to the parent, and only from a list box
// with style::kNotify. Texts are the game's own bytes: shown as UTF-8 when they are valid
// UTF-8, else as Latin-1, and read back unchanged; a cut counts bytes, as the game's stores do.
class ListBox {
 public:
  explicit ListBox(QListWidget* control) : control_(control) {}

  void append(std::string_view text);
  // An index that does not exist removes nothing. Removing the selected entry leaves none
  // selected; a selection elsewhere stays on its entry.
  void remove(int index);
  void clear();
  void select(int index);     // an index that does not exist leaves none selected
  int selectedIndex() const;  // -1 when none
  // The selected entry cut to at most maxChars bytes; with no selection buffer is left as it was.
  void selectedText(std::size_t maxChars, std::string& buffer) const;
  int count() const;
  std::string text(int index) const;  // empty for an index that does not exist

  QListWidget* control() const { return control_; }

 private:
  QListWidget* control_;
};

}  // namespace platform
