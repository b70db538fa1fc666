// WorksheetPage.h: one printed page: title, letter grid, word list, and the rings on answers.
#pragma once

#include <QPainter>
#include <QRectF>

#include "tools/print/PrintJob.h"

namespace lexigrid::print {

enum class PageKind { Puzzle, Answers };

// Regular pages fit the most words; large print sets the letters, the title and the list
// bigger, giving up list room first and cell size last.
enum class PrintSize { Regular, Large };

// Paints puzzle onto area, a rectangle in the painter's device units, where one millimetre
// is dotsPerMm units. Everything drawn stays inside area: a title too wide for it shrinks
// and then is cut short, and the grid and list shrink until both fit under it, the list
// spreading wider than the grid when it must. Returns how many of the list's last words
// found no room even so.
int PaintWorksheet(QPainter& painter, const QRectF& area, double dotsPerMm,
                   const PrintPuzzle& puzzle, PageKind kind, PrintSize size = PrintSize::Regular);

}  // namespace lexigrid::print
