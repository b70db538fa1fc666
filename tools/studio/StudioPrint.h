// StudioPrint.h: printing the studio's puzzle: the options, the preview, the printer and the PDF.
#pragma once

#include <QString>

#include <string>

#include "tools/maker/PuzzleMaker.h"
#include "tools/studio/ClassSet.h"
#include "tools/studio/PreviewMaker.h"

class QWidget;

namespace lexigrid::studio {

// Writes the pages of choice (the shown grid and, for a class set, more grids of request's
// words) as a PDF at path, through the print library. Empty when written, otherwise why not;
// whatever was at path is then left as it was.
std::string SavePuzzlePdf(const std::string& path, const std::string& title,
                          const PreviewRequest& request, const maker::MadePuzzle& shown,
                          const PrintChoice& choice);

// The Print dialog: paper, answer keys, large print and the number of grids, then a preview,
// the desktop's print dialog or a PDF. choice keeps what was chosen for the next time.
void RunPrintDialog(QWidget* parent, const std::string& title, const PreviewRequest& request,
                    const maker::MadePuzzle& shown, PrintChoice& choice);

}  // namespace lexigrid::studio
