// CellGridWidget.h: the widget behind a cell grid: focus, keys and what a screen reader reads.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "platform/Messages.h"

namespace platform {

class ClientArea;

// Transparent to the mouse and without a picture of its own, so the client area under it
// gets every press and shows through. Its cells are kept here for the accessible table
// (Accessibility.cpp), which announces their changes.
class CellGridWidget : public QWidget {
 public:
  struct Cell {
    QString name;
    QString description;
  };

  CellGridWidget(ClientArea& area, int id, int rows, int columns);

  int id() const { return id_; }
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool contains(int row, int column) const {
    return row >= 0 && column >= 0 && row < rows_ && column < columns_;
  }
  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  QString name() const { return name_; }
  int currentRow() const { return currentRow_; }
  int currentColumn() const { return currentColumn_; }
  int selectedRow() const { return selectedRow_; }
  int selectedColumn() const { return selectedColumn_; }
  // The cell's rectangle in this widget's pixels.
  QRect cellRect(int row, int column) const;

  void setName(const QString& name);
  void setCell(int row, int column, const QString& name, const QString& description);
  void setCurrent(int row, int column);
  void setSelected(int row, int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row * columns_ + column);
  }
  void send(const Message& message);

  ClientArea& area_;
  int id_;
  int rows_;
  int columns_;
  QString name_;
  std::vector<Cell> cells_;
  int currentRow_ = 0;
  int currentColumn_ = 0;
  int selectedRow_ = -1;
  int selectedColumn_ = -1;
};

}  // namespace platform
