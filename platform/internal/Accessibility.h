// Accessibility.h: what a screen reader sees of our windows and cell grids.
#pragma once

class QAccessibleEvent;
class QAccessibleInterface;
class QString;
class QWidget;

namespace platform {

class CellGridWidget;

// Makes every window a window or dialog named by its caption, with its shown controls as
// children (hidden ones and bare frames are left out), and every cell grid a table of cells.
// Called for each new window. From then on every
// accessibility event passes ReachesScreenReader and FocusedPart on its way to the desktop.
void InstallAccessibility();

// Whether a screen reader hears of event: never of a control its window hides (the word
// stores) or of anything inside one, nor of a list's row taking the focus while the list
// itself does not have it, nor of a labelled text's name changing (ReadWithLabel).
bool ReachesScreenReader(const QAccessibleEvent& event);

// What a screen reader is told has the focus when event gives it to a whole cell grid or
// list: the current cell, or the list's current row; nullptr when the event names a part
// already, is no focus event, or the list has no current row.
QAccessibleInterface* FocusedPart(const QAccessibleEvent& event);

// Says text to a screen reader at once, as a notification of the grid's window; the reader's
// focus stays where it is. Empty text says nothing.
void AnnounceFromGrid(CellGridWidget& grid, const QString& text);
// What the grid last said (empty before it said anything).
QString LastAnnouncement(CellGridWidget& grid);

// Makes a static text read as label, a space and its text; the text's changes send nothing.
void ReadWithLabel(QWidget& text, const QString& label);

// The accessible cell of a grid, made and registered on first use and kept until the grid
// goes; nullptr outside the grid.
QAccessibleInterface* GridCellInterface(CellGridWidget& grid, int row, int column);

}  // namespace platform
