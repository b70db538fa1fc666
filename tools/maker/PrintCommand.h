// PrintCommand.h: lexigrid-maker print: puzzles on paper, as a PDF with one page per puzzle.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lexigrid::maker {

// Runs "print (BOOK.BK | FILE.PZ)... -o OUT.pdf [--answers] [--paper a4|letter]"; args
// starts with "print". Returns 0 when every puzzle was printed, 1 when some were skipped
// (each named in a warning on err), 2 when nothing could be printed or on a usage error.
int RunPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lexigrid::maker
