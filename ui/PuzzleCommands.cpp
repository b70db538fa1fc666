// PuzzleCommands.cpp: the Open, Save, Restore and Fun buttons.
// (Placeholder bodies until the commands are built.)
#include "ui/BoardWindow.h"

namespace lexigrid {

void BoardWindow::Open() {}
void BoardWindow::Save() {}
void BoardWindow::Restore() {}
void BoardWindow::Fun() {}

}  // namespace lexigrid
