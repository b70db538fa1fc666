// SharingCounts.h: how many letters each word could share with the grid, kept up to date as cells change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/maker/Cells.h"
#include "tools/maker/PuzzleGrid.h"

namespace lexigrid::maker {

// For every position along the given steps, how many of its cells hold a letter (one count
// per word length, shared by all words of that length) and, for each word, how many hold
// that word's own letter there; a position fits a word when the two are equal. The counts
// are bit-sliced, four bits per position. The grid tells each change of a cell; a word's
// own counts are updated from the changes since it was last asked about, never recounted,
// so a word lifted and put back costs only the cells it touched, and a word not asked about
// costs nothing.
class SharingCounts {
 public:
  // words: 1..15 letters A-Z each. The grid starts empty.
  SharingCounts(const std::vector<std::string>& words, const std::vector<Step>& steps);

  void restart();                       // every cell is empty again
  void fill(int cell, char letter);     // an empty cell now holds letter
  void empty(int cell, char letter);    // a cell holding letter is empty again

  // The most letters word shares with the grid at a position where it fits (every cell
  // empty or holding its letter) without lying wholly on placed letters, or -1 when there
  // is none.
  int mostShared(std::size_t word);

 private:
  using Count = std::array<Cells, 4>;  // bit b of each position's count in plane b

  struct Change {
    std::int16_t cell = 0;
    char letter = 'A';
    bool filled = false;
  };
  struct Known {
    std::uint64_t run = 0;    // the restart the word's counts belong to
    std::size_t changes = 0;  // how many of that run's changes they include
  };

  void catchUp(std::size_t word);
  void change(std::size_t word, const Change& c);
  void countFilled(std::size_t length);

  std::vector<int> strides_;
  std::vector<std::array<Cells, kSide + 1>> starts_;  // [s][length]: the starts on the grid
  // [s][length][cell]: bit i when the placement of that length starting i steps before
  // cell along step s lies on the grid.
  std::vector<std::array<std::array<std::uint16_t, kCells>, kSide + 1>> covering_;
  // [s][length]: letters under each start, counted afresh from letters_ for a length the
  // first time it is asked about after a change.
  std::vector<std::array<Count, kSide + 1>> filled_;
  std::array<bool, kSide + 1> filledFresh_{};
  Cells letters_;  // the cells holding a letter
  std::vector<std::string> words_;
  std::vector<std::array<std::uint16_t, 26>> where_;  // [word][letter]: bit i, word[i] is it
  std::vector<std::vector<Count>> shared_;            // [word][s]: its own letters under each start
  std::vector<Known> known_;                          // [word]
  std::vector<Change> log_;                           // this run's changes, in order
  std::uint64_t run_ = 1;
};

}  // namespace lexigrid::maker
