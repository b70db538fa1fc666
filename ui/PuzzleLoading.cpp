// PuzzleLoading.cpp: reading a book and starting the chosen puzzle in the window.
// (Placeholder bodies until loading is built.)
#include "ui/BoardWindow.h"

namespace lexigrid {

bool BoardWindow::OpenBook() { return false; }
void BoardWindow::StartPuzzle() {}

}  // namespace lexigrid
