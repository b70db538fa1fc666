// Accessibility.h: what a screen reader sees of our windows and cell grids.
#pragma once

class QAccessibleInterface;

namespace platform {

class CellGridWidget;

// Makes every window a window or dialog named by its caption, with its shown controls as
// children (hidden ones and bare frames are left out), and every cell grid a table of cells.
// Called for each new window; only the first call does anything.
void InstallAccessibility();

// The accessible cell of a grid, made and registered on first use and kept until the grid
// goes; nullptr outside the grid.
QAccessibleInterface* GridCellInterface(CellGridWidget& grid, int row, int column);

}  // namespace platform
