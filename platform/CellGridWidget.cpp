// CellGridWidget.cpp: the widget behind a cell grid: focus, keys and what a screen reader reads.
#include "platform/internal/CellGridWidget.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

#include "platform/internal/Accessibility.h"
#include "platform/CellGrid.h"
#include "platform/internal/ClientArea.h"
#include "platform/internal/PlatformText.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

namespace {

// Keys and focus changes on the grid become messages for the window that owns the client area,
// while texts and positions set by the window become accessibility events. The widget keeps the
// cell texts, the current cell and the selected one; it stores a change before announcing it, so a
// listener that asks back reads the new state. CellGrid is a thin handle that decodes the text and
// passes calls on, doing nothing without a control.
int KeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    default:
      return kKeyOther;
  }
}

// A change of one cell, announced when anyone listens.
void AnnounceCell(CellGridWidget& grid, int row, int column, QAccessible::Event type) {
  if (QAccessibleInterface* cell = GridCellInterface(grid, row, column)) {
    QAccessibleEvent event(cell, type);
    QAccessible::updateAccessibility(&event);
  }
}

// The position -1, -1 stands for no selection and is dropped here, so setSelected can pass it on
// unchecked. The event says only that the selected state changed, not its new value.
void AnnounceSelected(CellGridWidget& grid, int row, int column) {
  if (!grid.contains(row, column)) return;
  if (QAccessibleInterface* cell = GridCellInterface(grid, row, column)) {
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(cell, changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace

// Counts below 1 become 1, so cellRect never divides by zero: 0 rows by 5 columns makes a grid of
// 5 cells.
CellGridWidget::CellGridWidget(ClientArea& area, int id, int rows, int columns)
    : QWidget(&area),
      area_(area),
      id_(id),
      rows_(std::max(rows, 1)),
      columns_(std::max(columns, 1)),
      cells_(static_cast<std::size_t>(rows_ * columns_)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  // Reached by Tab alone: a click belongs to the client area under the grid.
  setFocusPolicy(Qt::TabFocus);
}

// Each edge is multiplied before it is divided, so neighbours share edges and no pixel is lost: a
// width of 100 over 3 columns has edges 0, 33, 66 and 100, the last cell being one pixel wider.
// The position is not checked.
QRect CellGridWidget::cellRect(int row, int column) const {
  const int left = width() * column / columns_;
  const int top = height() * row / rows_;
  const int right = width() * (column + 1) / columns_;
  const int bottom = height() * (row + 1) / rows_;
  return QRect(left, top, right - left, bottom - top);
}

void CellGridWidget::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void CellGridWidget::setCell(int row, int column, const QString& name, const QString& description) {
  if (!contains(row, column)) return;
  Cell& cell = cells_[index(row, column)];
  // Both comparisons come before the stores, and both stores before either event, so a listener
  // told of the name already finds the new description.
  const bool nameChanged = cell.name != name;
  const bool descriptionChanged = cell.description != description;
  cell.name = name;
  cell.description = description;
  if (nameChanged) AnnounceCell(*this, row, column, QAccessible::NameChanged);
  if (descriptionChanged) AnnounceCell(*this, row, column, QAccessible::DescriptionChanged);
}

void CellGridWidget::setCurrent(int row, int column) {
  if (!contains(row, column) || (row == currentRow_ && column == currentColumn_)) return;
  currentRow_ = row;
  currentColumn_ = column;
  // Without the focus the move is only stored; the cell is then named when the grid gains the
  // focus.
  if (hasFocus()) AnnounceCell(*this, row, column, QAccessible::Focus);
}

void CellGridWidget::setSelected(int row, int column) {
  // A position off the grid clears the selection, whereas setCurrent leaves its cell as it was.
  // Both coordinates become -1, so that "none" has one form and clearing twice announces nothing.
  if (!contains(row, column)) row = column = -1;
  if (row == selectedRow_ && column == selectedColumn_) return;
  const int oldRow = selectedRow_;
  const int oldColumn = selectedColumn_;
  selectedRow_ = row;
  selectedColumn_ = column;
  // Both cells changed state, the old one losing the selection and the new one gaining it, so each
  // gets its own event.
  AnnounceSelected(*this, oldRow, oldColumn);
  AnnounceSelected(*this, row, column);
}

// Every key is the grid's own, so none goes on to the window's Escape and Enter handling;
// Tab still moves the focus, since QWidget::event takes it before this.
void CellGridWidget::keyPressEvent(QKeyEvent* event) {
  event->accept();
  Message message;
  message.msg = Msg::KeyDown;
  message.id = id_;
  message.code = KeyCode(event->key());
  // The two flags combine, so Ctrl and Shift held together set both bits.
  message.keyState = ((event->modifiers() & Qt::ControlModifier) ? kKeyCtrl : 0) |
                     ((event->modifiers() & Qt::ShiftModifier) ? kKeyShift : 0);
  send(message);
}

void CellGridWidget::focusInEvent(QFocusEvent* event) {
  // Noted before the message goes out, so a window that handles SetFocus after a Tab already finds
  // the focus cues on.
  area_.noteFocusReason(event->reason());
  QWidget::focusInEvent(event);
  Message message;
  message.msg = Msg::SetFocus;
  message.id = id_;
  send(message);
  // The table's own focus event that follows reaches a screen reader as the current cell's
  // (FocusedPart), so entering the board names the cell.
}

void CellGridWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  Message message;
  message.msg = Msg::KillFocus;
  message.id = id_;
  // Sent last, once the base class has finished with the event.
  send(message);
}

void CellGridWidget::paintEvent(QPaintEvent*) {}

void CellGridWidget::send(const Message& message) {
  // An area without an owner has no window to tell, and the message is dropped.
  if (Window::Impl* owner = area_.owner()) owner->messages.deliver(message);
}

// ---- CellGrid ----

bool CellGrid::hasFocus() const { return control_ && control_->hasFocus(); }

void CellGrid::setName(std::string_view name) {
  // Decoded before the call, so the widget compares decoded texts when it looks for a change.
  if (control_) control_->setName(DecodeText(name));
}

void CellGrid::setCell(int row, int column, std::string_view name, std::string_view description) {
  if (control_) control_->setCell(row, column, DecodeText(name), DecodeText(description));
}

void CellGrid::setCurrent(int row, int column) {
  if (control_) control_->setCurrent(row, column);
}

void CellGrid::setSelected(int row, int column) {
  if (control_) control_->setSelected(row, column);
}

void CellGrid::announce(std::string_view text) {
  if (control_) AnnounceFromGrid(*control_, DecodeText(text));
}

std::string CellGrid::lastAnnouncement() const {
  // The result is UTF-8, which need not match the bytes given to announce, since those pass
  // through DecodeText.
  return control_ ? LastAnnouncement(*control_).toStdString() : std::string();
}

}  // namespace platform
