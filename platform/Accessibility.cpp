// Accessibility.cpp: what a screen reader sees of our windows and cell grids.
#include "platform/internal/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "platform/internal/CellGridWidget.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/StaticFrame.h"

namespace platform {

namespace {

// A top-level window. Its children are the controls a player can see; the hidden word
// stores and the frames, which carry nothing to read, are left out.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window)
      : QAccessibleWidget(window, window->windowType() == Qt::Dialog ? QAccessible::Dialog
                                                                     : QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(shownChildren().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = shownChildren();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }

  int indexOfChild(const QAccessibleInterface* childInterface) const override {
    if (!childInterface) return -1;
    const std::vector<QWidget*> children = shownChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i] == childInterface->object()) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  std::vector<QWidget*> shownChildren() const {
    std::vector<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow() || !child->isVisibleTo(widget())) continue;
      if (dynamic_cast<StaticFrame*>(child)) continue;
      shown.push_back(child);
    }
    return shown;
  }
};

// The property that marks a static text read with a label before its text.
constexpr char kReadLabel[] = "lexigridReadLabel";

// A static text read as its label and its text, "Time 01:23", at the moment it is asked.
class LabelledTextAccessible : public QAccessibleWidget {
 public:
  explicit LabelledTextAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* label = static_cast<const QLabel*>(widget());
    return label->property(kReadLabel).toString() + QLatin1Char(' ') + label->text();
  }
};

class GridAccessible;

// One cell of a grid: its letter as the name, what the game says of it as the description.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(CellGridWidget* grid, int row, int column)
      : grid_(grid), row_(row), column_(column) {}

  bool isValid() const override { return grid_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!grid_) return QString();
    if (t == QAccessible::Name) return grid_->cell(row_, column_).name;
    if (t == QAccessible::Description) return grid_->cell(row_, column_).description;
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!grid_) return QRect();
    const QRect local = grid_->cellRect(row_, column_);
    return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!grid_) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.focused =
        grid_->hasFocus() && row_ == grid_->currentRow() && column_ == grid_->currentColumn();
    s.selected = isSelected();
    s.invisible = !grid_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override {
    return grid_ && row_ == grid_->selectedRow() && column_ == grid_->selectedColumn();
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<CellGridWidget> grid_;
  int row_;
  int column_;
};

// What a grid last had to say of itself: a notification of the grid's window, outside the
// tree, that a screen reader speaks as it shows without moving its focus.
class NoticeAccessible : public QAccessibleInterface {
 public:
  explicit NoticeAccessible(CellGridWidget* grid) : grid_(grid) {}

  void say(const QString& text) { text_ = text; }

  bool isValid() const override { return grid_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_->window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return QRect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invalid = grid_ == nullptr;
    return s;
  }

 private:
  QPointer<CellGridWidget> grid_;
  QString text_;
};

// A grid named by the grid's name, its cells its children row by row. It is a grouping that
// is also a table (rows, columns, each cell's place): a screen reader that reads a table's
// whole row whenever a move changes the row (Orca does so for tables in applications) reads
// the one new cell here, and the table interface still tells rows, columns and places.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(CellGridWidget* grid)
      : QAccessibleWidget(grid, QAccessible::Grouping),
        cells_(static_cast<std::size_t>(grid->rows() * grid->columns()), 0) {}

  ~GridAccessible() override {
    for (QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    if (notice_ != 0) QAccessible::deleteAccessibleInterface(notice_);
  }

  NoticeAccessible* notice() {
    if (notice_ == 0) notice_ = QAccessible::registerAccessibleInterface(new NoticeAccessible(grid()));
    return static_cast<NoticeAccessible*>(QAccessible::accessibleInterface(notice_));
  }

  CellGridWidget* grid() const { return static_cast<CellGridWidget*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return grid()->name();
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(cells_.size()); }
  QAccessibleInterface* child(int index) const override {
    const int columns = grid()->columns();
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
  }
  int indexOfChild(const QAccessibleInterface* childInterface) const override {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (cells_[i] != 0 && QAccessible::accessibleInterface(cells_[i]) == childInterface)
        return static_cast<int>(i);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < grid()->rows(); ++row) {
      for (int column = 0; column < grid()->columns(); ++column) {
        if (grid()->cellRect(row, column).contains(at)) return cellAt(row, column);
      }
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!grid()->hasFocus()) return nullptr;
    return cellAt(grid()->currentRow(), grid()->currentColumn());
  }

  // The table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (!grid()->contains(row, column)) return nullptr;
    QAccessible::Id& id = cells_[static_cast<std::size_t>(row * grid()->columns() + column)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new CellAccessible(grid(), row, column));
    return QAccessible::accessibleInterface(id);
  }
  int selectedCellCount() const override { return grid()->selectedRow() < 0 ? 0 : 1; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (grid()->selectedRow() < 0) return {};
    return {cellAt(grid()->selectedRow(), grid()->selectedColumn())};
  }
  QString columnDescription(int) const override { return QString(); }
  QString rowDescription(int) const override { return QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return grid()->columns(); }
  int rowCount() const override { return grid()->rows(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Selection belongs to the game: a screen reader cannot make one.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  mutable std::vector<QAccessible::Id> cells_;  // 0 until the cell is first asked for
  QAccessible::Id notice_ = 0;                  // 0 until the grid first says something
};

// The widget an event is about: its own object, or the nearest widget above the part of one
// (a cell, a row) it names.
QWidget* WidgetOf(const QAccessibleEvent& event) {
  if (auto* widget = qobject_cast<QWidget*>(event.object())) return widget;
  for (QAccessibleInterface* i = event.accessibleInterface(); i; i = i->parent()) {
    if (auto* widget = qobject_cast<QWidget*>(i->object())) return widget;
  }
  return nullptr;
}

void ToScreenReader(QAccessibleEvent* event);

// Qt hands an event to the desktop's accessibility bridge only while no handler is installed.
void Forward(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&ToScreenReader);
}

void ToScreenReader(QAccessibleEvent* event) {
  if (!ReachesScreenReader(*event)) return;
  // Qt has already brought its own record of a list's rows up to date; handing the change on
  // would make it do so twice, and a reader asks for the rows it reads anyway.
  if (event->type() == QAccessible::TableModelChanged) return;
  if (event->type() == QAccessible::Focus) {
    if (QAccessibleInterface* part = FocusedPart(*event)) {
      QAccessibleEvent focus(part, QAccessible::Focus);
      Forward(&focus);
      return;
    }
  }
  Forward(event);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* grid = dynamic_cast<CellGridWidget*>(object)) return new GridAccessible(grid);
  if (auto* area = dynamic_cast<ClientArea*>(object)) return new WindowAccessible(area);
  auto* label = qobject_cast<QLabel*>(object);
  if (label && label->property(kReadLabel).isValid()) return new LabelledTextAccessible(label);
  return nullptr;
}

}  // namespace

// Qt forgets both with its application object, so each new window installs them again; a
// factory already installed is not added twice.
void InstallAccessibility() {
  QAccessible::installFactory(&Factory);
  QAccessible::installUpdateHandler(&ToScreenReader);
}

bool ReachesScreenReader(const QAccessibleEvent& event) {
  QWidget* widget = WidgetOf(event);
  if (!widget) return true;
  for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    if (w->isHidden()) return false;
  }
  // A labelled text (the clock) is read when asked: its ticks are no news.
  if (event.type() == QAccessible::NameChanged && widget->property(kReadLabel).isValid()) {
    return false;
  }
  // A list moves its current row when the game changes it (a found word leaves the list):
  // that is no focus of the player's.
  if (event.type() == QAccessible::Focus && qobject_cast<QAbstractItemView*>(widget) &&
      !widget->hasFocus()) {
    return false;
  }
  return true;
}

QAccessibleInterface* FocusedPart(const QAccessibleEvent& event) {
  if (event.type() != QAccessible::Focus || event.child() >= 0) return nullptr;
  if (auto* grid = dynamic_cast<CellGridWidget*>(event.object())) {
    return GridCellInterface(*grid, grid->currentRow(), grid->currentColumn());
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(event.object())) {
    const int row = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    return table && row >= 0 ? table->cellAt(row, 0) : nullptr;
  }
  return nullptr;
}

void AnnounceFromGrid(CellGridWidget& grid, const QString& text) {
  auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
  if (!table || text.isEmpty()) return;
  NoticeAccessible* notice = table->notice();
  notice->say(text);
  QAccessibleEvent event(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

QString LastAnnouncement(CellGridWidget& grid) {
  auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
  return table ? table->notice()->text(QAccessible::Name) : QString();
}

void ReadWithLabel(QWidget& text, const QString& label) {
  text.setProperty(kReadLabel, label);
  // Qt made the text's reading as the text was built; the next one asked for is ours.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&text)) {
    if (!dynamic_cast<LabelledTextAccessible*>(made))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

QAccessibleInterface* GridCellInterface(CellGridWidget& grid, int row, int column) {
  auto* table = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
  return table ? table->cellAt(row, column) : nullptr;
}

}  // namespace platform
