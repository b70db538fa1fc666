// PrintJob.h: what the maker hands the printing module: pages ready to draw, the paper, the output.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lexigrid::print {

enum class Paper { A4, Letter };

// A point on the printed grid, in cells: (0, 0) is the grid's top-left corner and (15, 15)
// its bottom-right; the cell of column c and row r spans c..c+1 across and r..r+1 down.
struct GridPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// One pen stroke: a move to its first point, then straight lines through the others.
using RingStroke = std::vector<GridPoint>;
// A found word's ring, in the game's ring shape: one stroke that comes back to its first
// point, or a few strokes that together close it.
using Ring = std::vector<RingStroke>;

// One puzzle with the game's rules already applied. Texts are the files' own bytes, which
// are Latin-1.
struct PrintPuzzle {
  std::string title;
  std::string letters;             // 225 letters row by row; a blank prints nothing
  std::vector<std::string> words;  // the list, in the order the game shows it
  std::vector<Ring> rings;         // for the answer page: one per word that has a ring
};

struct PrintJob {
  std::vector<PrintPuzzle> puzzles;  // one page each, in this order
  bool answers = false;              // then one answer page each, in the same order
  bool largePrint = false;           // bigger letters and list, for readers who need them
  Paper paper = Paper::A4;
  std::string outputPath;  // replaced only once the whole document is written
};

// A puzzle whose word list ran past the foot of its page: only a damaged or hand-made file
// holds more words than a page can show even in its smallest type.
struct CutList {
  std::size_t puzzle = 0;  // index in PrintJob::puzzles
  int wordsLeftOff = 0;    // the list's last words, which no page shows
};

struct PrintReport {
  std::string error;              // why nothing was written, when printing fails
  std::vector<CutList> cutLists;  // when it succeeds, in the order of the puzzles
};

// The module's one entry point, exported under kPrintEntryName: writes job as a PDF and
// returns true, or returns false with report.error saying why (the output is then left as
// it was).
using PrintEntry = bool (*)(const PrintJob& job, PrintReport& report);
inline constexpr const char* kPrintEntryName = "lexigrid_print_pdf";

}  // namespace lexigrid::print
