// PdfBook.h: the whole printed document: every puzzle page, then every answer page, as one PDF.
#pragma once

#include <string>

#include "tools/print/PrintJob.h"

namespace lexigrid::print {

// Writes the document to job.outputPath through a file beside it that takes its place only
// when complete. Needs a running QGuiApplication. False, with report.error saying why, when
// the file cannot be written; whatever was at the output path is then left as it was.
bool WritePdfBook(const PrintJob& job, PrintReport& report);

}  // namespace lexigrid::print
