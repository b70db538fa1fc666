// CellGrid.h: a handle onto one cell grid control of a window.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class CellGridWidget;

// A cell grid is a rectangle of the client area, rows x columns cells, that takes the
// keyboard and draws nothing itself: the window paints what lies under it. While it has the
// focus every key but Tab comes to the window as Msg::KeyDown (Escape and Enter included),
// and taking and losing the focus come as Msg::SetFocus and Msg::KillFocus. A screen reader
// sees it as a group of named cells that is also a table (one arrow reads one cell), whose
// focused cell is the current one; the grid's focus reaches it as that cell's.
//
// Rows and columns count from 0; a cell outside the grid is ignored. Texts are the game's
// own bytes, as elsewhere. Valid while its window exists; a handle onto nothing does nothing.
class CellGrid {
 public:
  explicit CellGrid(CellGridWidget* control) : control_(control) {}

  bool hasFocus() const;
  // The table's name; a change is announced.
  void setName(std::string_view name);
  // What a screen reader reads of one cell; a change of either is announced.
  void setCell(int row, int column, std::string_view name, std::string_view description);
  // The current cell, which is the focused one while the grid has the focus; a move is
  // announced as a focus move.
  void setCurrent(int row, int column);
  // The one selected cell; row -1 selects none.
  void setSelected(int row, int column);
  // Says text to a screen reader at once (what just happened on the grid), as a notification
  // of the grid's window: the reader's focus stays on the grid. Empty text says nothing.
  void announce(std::string_view text);
  // The text last announced, as UTF-8; empty before the first.
  std::string lastAnnouncement() const;

  CellGridWidget* control() const { return control_; }

 private:
  CellGridWidget* control_;
};

}  // namespace platform
