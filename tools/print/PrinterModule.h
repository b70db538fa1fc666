// PrinterModule.h: finding and loading the printing module, the one part that needs Qt.
#pragma once

#include <string>

#include "tools/print/PrintJob.h"

namespace lexigrid::print {

struct LoadedPrinter {
  PrintEntry print = nullptr;  // null when the module could not be loaded
  std::string error;           // then why, naming where it was looked for
};

// Loads the module on first use and keeps it loaded for the rest of the run. It is looked
// for beside the running program (the build tree), then in the library folder of the
// prefix the program is installed under. Only the print command calls this, so the
// maker's other commands never load Qt.
LoadedPrinter LoadPrinter();

}  // namespace lexigrid::print
