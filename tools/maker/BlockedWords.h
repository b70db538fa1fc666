// BlockedWords.h: the words no grid may spell, and where a grid spells them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {

// A blocked word read forward along a line of the grid: where.cellAt(0) holds its first
// letter, whichever of the eight directions where.step is.
struct BlockedReading {
  std::string word;
  Placement where;
  friend bool operator==(const BlockedReading&, const BlockedReading&) = default;
};

// A set of blocked words and one automaton over them and their reverses (Aho-Corasick), so
// that a grid is read in all eight directions by walking each of its lines once in one
// direction. A word given twice, or a word and its reverse, is read once.
class BlockedWords {
 public:
  BlockedWords();  // blocks nothing
  // Each word is 1 or more letters A-Z (the lists hold words of three or more).
  explicit BlockedWords(const std::vector<std::string>& words);

  bool empty() const { return words_.empty(); }
  std::size_t size() const { return words_.size(); }

  // Every blocked word that can be read on grid, each reading once, in grid order of the
  // lines walked; an empty cell (kEmpty) reads as no letter. A palindrome is read once, in
  // the direction of the line walked.
  std::vector<BlockedReading> readings(const Grid& grid) const;

 private:
  struct Pattern {
    std::uint32_t word = 0;  // index into words_
    bool reversed = false;   // the pattern is the word read backward
  };
  struct Node {
    std::array<std::int32_t, 26> next{};  // a full transition table once built
    std::int32_t fail = 0;
    std::vector<std::uint32_t> ends;  // patterns (indices into patterns_) ending here
  };

  void addPattern(const std::string& text, Pattern pattern);
  void link();
  void walk(int row, int col, Step step, const Grid& grid,
            std::vector<BlockedReading>& found) const;

  std::vector<std::string> words_;
  std::vector<Pattern> patterns_;
  std::vector<std::string> patternTexts_;
  std::vector<Node> nodes_;
};

// The empty list: a grid made or checked with it blocks nothing.
const BlockedWords& NoBlockedWords();

}  // namespace lexigrid::maker
