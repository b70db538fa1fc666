// ListBox.cpp: a handle onto one list box control of a window.
#include "platform/ListBox.h"

#include <QAccessible>
#include <QListWidget>
#include <QSignalBlocker>
#include <QByteArray>
#include <QString>

#include "platform/internal/PlatformText.h"

namespace platform {

namespace {

// Each entry keeps the game's own bytes beside the text it shows, so that what is read back
// is exactly what was put in, and cutting counts the same characters as the game's own stores.
constexpr int kBytesRole = Qt::UserRole;

std::string Bytes(const QListWidgetItem* item) {
  const QByteArray bytes = item->data(kBytesRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A screen reader hears that the row goes (the list view itself tells only of the model's
// change, which readers do not speak).
void AnnounceRowRemoval(QListWidget& list, int row) {
  if (!QAccessible::isActive() || !list.isVisible()) return;  // the hidden stores stay silent
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
  QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
  QAccessibleInterface* cell = table ? table->cellAt(row, 0) : nullptr;
  if (!cell) return;
  QAccessibleEvent event(cell, QAccessible::ObjectDestroyed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// Every change made through the handle blocks the control's signals, so that only the
// player's own clicks and keys notify the window.

void ListBox::append(std::string_view text) {
  if (!control_) return;
  const QSignalBlocker blocker(control_);
  auto* item = new QListWidgetItem(DecodeText(text));
  item->setData(kBytesRole, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  control_->addItem(item);
}

void ListBox::remove(int index) {
  if (!control_ || index < 0 || index >= control_->count()) return;
  const QSignalBlocker blocker(control_);
  const int selected = selectedIndex();
  AnnounceRowRemoval(*control_, index);
  delete control_->takeItem(index);
  // Qt would hand the selection on to a neighbour; a removed selection leaves none, and a
  // selection elsewhere stays on its entry.
  if (selected == index) {
    control_->setCurrentRow(-1);
    control_->clearSelection();
  } else if (selected >= 0) {
    control_->setCurrentRow(selected > index ? selected - 1 : selected,
                            QItemSelectionModel::ClearAndSelect);
  }
}

void ListBox::clear() {
  if (!control_) return;
  const QSignalBlocker blocker(control_);
  control_->clear();
  control_->viewport()->update();
}

void ListBox::select(int index) {
  if (!control_) return;
  const QSignalBlocker blocker(control_);
  if (index < 0 || index >= control_->count()) {
    control_->clearSelection();
    control_->setCurrentRow(-1);
    return;
  }
  control_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

int ListBox::selectedIndex() const {
  if (!control_) return -1;
  const QList<QListWidgetItem*> selected = control_->selectedItems();
  return selected.isEmpty() ? -1 : control_->row(selected.front());
}

void ListBox::selectedText(std::size_t maxChars, std::string& buffer) const {
  const int index = selectedIndex();
  if (index < 0) return;
  buffer = Bytes(control_->item(index)).substr(0, maxChars);
}

int ListBox::count() const { return control_ ? control_->count() : 0; }

std::string ListBox::text(int index) const {
  if (!control_ || index < 0 || index >= control_->count()) return {};
  return Bytes(control_->item(index));
}

}  // namespace platform
