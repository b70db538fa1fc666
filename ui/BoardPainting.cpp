// BoardPainting.cpp: the board background, its letters, the rings and the ring colour.
// (Placeholder bodies until painting is built.)
#include "ui/BoardWindow.h"

namespace lexigrid {

void BoardWindow::PaintResponse() {}
void BoardWindow::PaintLetters() {}
void BoardWindow::ClearBoard() {}
void BoardWindow::DrawRing(std::int16_t) {}
void BoardWindow::DrawStartCap(std::int16_t) {}
void BoardWindow::DrawEndCap(std::int16_t) {}
void BoardWindow::DrawRingSides(std::int16_t) {}
void BoardWindow::RedrawRings() {}
void BoardWindow::NextRingColour() {}

}  // namespace lexigrid
