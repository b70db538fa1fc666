// ListBoxStore.h: a word store kept in one list box control of a window.
#pragma once

#include <string>
#include <vector>

#include "model/TextStore.h"
#include "platform/Window.h"

namespace lexigrid {

// The list box is looked up by id on every call, so a store whose window has been
// destroyed holds nothing and ignores changes instead of touching a dead control.
class ListBoxStore final : public TextStore {
 public:
  // controlId must name a list box of owner's template; owner must outlive the store.
  ListBoxStore(platform::Window& owner, int controlId);

  void append(std::string_view text) override;
  void remove(int index) override;
  void clear() override;
  void select(int index) override;
  int selectedIndex() const override;
  void selectedText(std::size_t maxChars, std::string& buffer) const override;
  int count() const override;
  std::string_view entry(int index) const override;

 private:
  bool live() const;

  platform::Window& owner_;
  int controlId_;
  // A plain copy of the list's entries, kept in step with every change made through the
  // store, so that reading one needs neither the control nor its selection.
  std::vector<std::string> entries_;
};

}  // namespace lexigrid
