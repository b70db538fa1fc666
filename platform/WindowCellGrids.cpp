// WindowCellGrids.cpp: how a window makes and finds its cell grid controls.
#include "platform/internal/WindowCellGrids.h"

#include "platform/internal/CellGridWidget.h"
#include "platform/internal/QtRect.h"
#include "platform/internal/WindowControls.h"

namespace platform {

// Creates a grid widget on the client area, records it among the window's controls as the last in
// tab order, and later wraps the recorded widget as a CellGrid.
void AddCellGrid(WindowControls& controls, ClientArea& client, int id, const Rect& rect, int rows,
                 int columns) {
  auto* grid = new CellGridWidget(client, id, rows, columns);
  grid->setGeometry(ToQRect(rect));
  controls.addLast(id, grid, ControlKind::CellGrid);
}

CellGrid FindCellGrid(const WindowControls& controls, int id) {
  const WindowControls::Item* item = controls.find(id);
  // The kind check is what makes the static_cast below valid.
  if (!item || item->kind != ControlKind::CellGrid) return CellGrid(nullptr);
  return CellGrid(static_cast<CellGridWidget*>(item->widget.data()));
}

}  // namespace platform
