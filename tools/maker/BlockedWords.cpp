// BlockedWords.cpp: the automaton over the blocked words and the walk of a grid's lines.
#include "tools/maker/BlockedWords.h"

#include <set>

namespace lexigrid::maker {

BlockedWords::BlockedWords() : nodes_(1) {}

BlockedWords::BlockedWords(const std::vector<std::string>& words) : nodes_(1) {
  std::set<std::string> seen;  // pattern texts already in the automaton
  for (const std::string& word : words) {
    if (word.empty() || seen.count(word) != 0) continue;
    const std::string backward(word.rbegin(), word.rend());
    const auto index = static_cast<std::uint32_t>(words_.size());
    words_.push_back(word);
    seen.insert(word);
    addPattern(word, {index, false});
    if (seen.insert(backward).second) addPattern(backward, {index, true});
  }
  link();
}

void BlockedWords::addPattern(const std::string& text, Pattern pattern) {
  std::int32_t node = 0;
  for (const char ch : text) {
    const auto c = static_cast<std::size_t>(ch - 'A');
    if (nodes_[static_cast<std::size_t>(node)].next[c] == 0) {
      nodes_[static_cast<std::size_t>(node)].next[c] = static_cast<std::int32_t>(nodes_.size());
      nodes_.emplace_back();
    }
    node = nodes_[static_cast<std::size_t>(node)].next[c];
  }
  nodes_[static_cast<std::size_t>(node)].ends.push_back(
      static_cast<std::uint32_t>(patterns_.size()));
  patterns_.push_back(pattern);
  patternTexts_.push_back(text);
}

// Breadth first, so that a node's failure link is finished before its children need it:
// a missing transition becomes the failure link's, and a node's ends gain its failure
// link's ends. Until a node is reached its table holds only its trie children (0: none,
// since no edge leads back to the root).
void BlockedWords::link() {
  std::vector<std::int32_t> queue;
  for (std::int32_t& child : nodes_[0].next) {
    if (child != 0) queue.push_back(child);
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto u = static_cast<std::size_t>(queue[head]);
    const auto fail = static_cast<std::size_t>(nodes_[u].fail);
    if (u != 0) {
      const std::vector<std::uint32_t>& inherited = nodes_[fail].ends;
      nodes_[u].ends.insert(nodes_[u].ends.end(), inherited.begin(), inherited.end());
    }
    for (std::size_t c = 0; c < 26; ++c) {
      const std::int32_t child = nodes_[u].next[c];
      if (child != 0) {
        nodes_[static_cast<std::size_t>(child)].fail = nodes_[fail].next[c];
        queue.push_back(child);
      } else {
        nodes_[u].next[c] = nodes_[fail].next[c];
      }
    }
  }
}

void BlockedWords::walk(int row, int col, Step step, const Grid& grid,
                        std::vector<BlockedReading>& found) const {
  std::int32_t state = 0;
  for (int i = 0; row + step.dr * i >= 0 && row + step.dr * i < kSide && col + step.dc * i >= 0 &&
                  col + step.dc * i < kSide;
       ++i) {
    const int r = row + step.dr * i, c = col + step.dc * i;
    const char ch = grid[static_cast<std::size_t>(r * kSide + c)];
    if (ch < 'A' || ch > 'Z') {
      state = 0;
      continue;
    }
    state = nodes_[static_cast<std::size_t>(state)].next[static_cast<std::size_t>(ch - 'A')];
    for (const std::uint32_t p : nodes_[static_cast<std::size_t>(state)].ends) {
      const Pattern& pattern = patterns_[p];
      const int length = static_cast<int>(patternTexts_[p].size());
      BlockedReading reading{words_[pattern.word], {}};
      if (pattern.reversed) {
        // Read backward along the walk: the word starts at this cell.
        reading.where = {r, c, {-step.dr, -step.dc}, length};
      } else {
        reading.where = {r - step.dr * (length - 1), c - step.dc * (length - 1), step, length};
      }
      found.push_back(std::move(reading));
    }
  }
}

std::vector<BlockedReading> BlockedWords::readings(const Grid& grid) const {
  std::vector<BlockedReading> found;
  if (words_.empty()) return found;
  for (int r = 0; r < kSide; ++r) walk(r, 0, {0, 1}, grid, found);
  for (int c = 0; c < kSide; ++c) walk(0, c, {1, 0}, grid, found);
  for (int r = kSide - 1; r > 0; --r) walk(r, 0, {1, 1}, grid, found);
  for (int c = 0; c < kSide; ++c) walk(0, c, {1, 1}, grid, found);
  for (int c = 0; c < kSide; ++c) walk(0, c, {1, -1}, grid, found);
  for (int r = 1; r < kSide; ++r) walk(r, kSide - 1, {1, -1}, grid, found);
  return found;
}

const BlockedWords& NoBlockedWords() {
  static const BlockedWords none;
  return none;
}

}  // namespace lexigrid::maker
