// WordNesting.h: one word standing inside another, and where such a word lies in a puzzle.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/WordList.h"

namespace lexigrid::maker {

// How the letters of two words meet so that one could be read on the other's cells.
enum class Clash {
  None,
  Same,           // the same letters
  Reversed,       // the same letters read backward
  FirstInSecond,  // the first stands inside the second, forward or backward
  SecondInFirst,  // the second stands inside the first, forward or backward
};
// The first of these that holds for the letters first and second, in the order listed.
Clash ClashOf(std::string_view first, std::string_view second);

// Where inner can be read inside outer: the offset in outer of the reading's first cell, and
// whether it reads against outer. A palindrome read both ways on the same letters is one
// reading, forward.
struct Reading {
  int offset = 0;
  bool reversed = false;
};
std::vector<Reading> ReadingsWithin(std::string_view inner, std::string_view outer);

// A word that lies on the cells of another word of its puzzle.
struct Nest {
  std::size_t outer = 0;  // the word it lies in, itself inside no other word
  Reading reading;        // where on the outer word's cells
};

struct NestPlan {
  std::vector<std::optional<Nest>> nests;  // one per word; none for a word inside no other
  std::string problem;                     // when not empty, why these words cannot share one grid
};

// Where each of words lies when it stands inside another: on the cells of the outermost
// word holding it, the only place it can be read exactly once. A problem, naming the
// words, when two words have the same letters, forward or backward, when a word stands
// inside two words neither of which holds the other (each is
// placed on its own cells, so it would read twice), reads more than once inside its outer
// word, or would read backward when backwardAllowed is false.
NestPlan PlanNests(const std::vector<MakerWord>& words, bool backwardAllowed);

// The cells of a word of length letters nested in the word placed at outer.
Placement NestedPlacement(const Placement& outer, const Reading& reading, int length);

}  // namespace lexigrid::maker
