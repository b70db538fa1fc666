// MemoryTextStore.h: the in-memory TextStore used by the model and its tests.
#pragma once

#include <string>
#include <vector>

#include "model/TextStore.h"

namespace lexigrid {

class MemoryTextStore final : public TextStore {
 public:
  void append(std::string_view text) override;
  void remove(int index) override;
  void clear() override;
  void select(int index) override;
  int selectedIndex() const override;
  void selectedText(std::size_t maxChars, std::string& buffer) const override;
  int count() const override;
  std::string_view entry(int index) const override;

 private:
  std::vector<std::string> entries_;
  int selected_ = -1;
};

}  // namespace lexigrid
