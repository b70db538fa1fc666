// PreviewGrid.h: the live 15 x 15 preview: a table of letters a screen reader reads cell by cell.
#pragma once

#include <QMargins>
#include <QStandardItemModel>
#include <QTableView>

#include <string>
#include <vector>

#include "tools/print/PrintJob.h"

namespace lexigrid::studio {

// A table view, so that keyboard and screen reader move through the letters as through any
// table; the rings of Show answers are painted over it. Cells stay square and fill the
// widget, and everything is drawn as text and vector lines, so it is sharp at any scale.
class PreviewGrid : public QTableView {
 public:
  explicit PreviewGrid(QWidget* parent = nullptr);

  // Shows the letters of puzzle (225, or blank cells when there are fewer) and keeps its
  // rings for Show answers.
  void showPuzzle(const print::PrintPuzzle& puzzle);
  // An empty grid, for a list that cannot be made.
  void clearPuzzle();
  void setAnswersShown(bool shown);
  // Cells (grid indexes 0..224) that spell a blocked word, shaded as a warning.
  void markCells(const std::vector<int>& cells);
  bool answersShown() const { return answersShown_; }
  // The letters shown, row by row, a blank for an empty cell.
  std::string letters() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  // The table lays out room for its headers, hidden here, and resets the viewport's margins
  // to none each time; the grid's own centring margins are put back on top.
  void updateGeometries() override;

 private:
  void fitCells();

  QStandardItemModel model_;
  std::vector<print::Ring> rings_;
  QMargins margins_;  // the spare room around the cells, split evenly
  bool answersShown_ = false;
};

}  // namespace lexigrid::studio
