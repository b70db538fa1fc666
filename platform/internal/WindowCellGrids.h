// WindowCellGrids.h: how a window makes and finds its cell grid controls (platform only).
#pragma once

#include "platform/CellGrid.h"
#include "platform/Geometry.h"

namespace platform {

class ClientArea;
class WindowControls;

// A cell grid of rows x columns over rect (client pixels) on client, last in tab order.
void AddCellGrid(WindowControls& controls, ClientArea& client, int id, const Rect& rect, int rows,
                 int columns);
// A handle onto the cell grid id, or onto nothing when id names none.
CellGrid FindCellGrid(const WindowControls& controls, int id);

}  // namespace platform
