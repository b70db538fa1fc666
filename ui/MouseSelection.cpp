// MouseSelection.cpp: press, rubber-band line and release on the board.
// (Placeholder bodies until mouse selection is built.)
#include "ui/BoardWindow.h"

namespace lexigrid {

void BoardWindow::Press(std::int16_t, std::int16_t) {}
void BoardWindow::Move(std::int16_t, std::int16_t) {}
void BoardWindow::Release(std::int16_t, std::int16_t) {}

}  // namespace lexigrid
