// ClassSet.h: the puzzles a print job holds: the shown grid and, for a class set, more of the same words.
#pragma once

#include <string>
#include <vector>

#include "tools/maker/PuzzleMaker.h"
#include "tools/print/PrintJob.h"
#include "tools/studio/PreviewMaker.h"

namespace lexigrid::studio {

// What the Print dialog asks.
struct PrintChoice {
  print::Paper paper = print::Paper::A4;
  bool answers = true;
  bool largePrint = false;
  int grids = 1;  // 1..kMostGrids: different grids of the same words, each with its own key
};

inline constexpr int kMostGrids = 40;

// shown first, then grids - 1 more grids of request's words, each from a seed of its own;
// a seed whose grid cannot be made is passed over for the next, a few times at most.
std::vector<maker::MadePuzzle> ClassSetGrids(const PreviewRequest& request,
                                             const maker::MadePuzzle& shown, int grids);

// The job for grids under title (Latin-1): one grid alone keeps the title; in a set each is
// titled "TITLE - grid K of N", so that every key is matched to its sheet.
print::PrintJob PrintJobOf(const std::string& title, const std::vector<maker::MadePuzzle>& grids,
                           const PrintChoice& choice);

}  // namespace lexigrid::studio
