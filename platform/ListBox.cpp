// ListBox.cpp: a handle onto one list box control of a window.
#include "platform/ListBox.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>

namespace platform {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Every change made through the handle blocks the control's signals, so that only the
// player's own clicks and keys notify the window.

void ListBox::append(std::string_view text) {
  if (!control_) return;
  const QSignalBlocker blocker(control_);
  control_->addItem(Text(text));
}

void ListBox::remove(int index) {
  if (!control_ || index < 0 || index >= control_->count()) return;
  const QSignalBlocker blocker(control_);
  const int selected = selectedIndex();
  delete control_->takeItem(index);
  // Qt would hand the selection on to a neighbour; a removed selection leaves none, and a
  // selection elsewhere stays on its entry.
  if (selected == index) {
    control_->setCurrentRow(-1);
    control_->clearSelection();
  } else if (selected >= 0) {
    control_->setCurrentRow(selected > index ? selected - 1 : selected, QItemSelectionModel::ClearAndSelect);
  }
}

void ListBox::clear() {
  if (!control_) return;
  const QSignalBlocker blocker(control_);
  control_->clear();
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
  const QString entry = control_->item(index)->text();
  buffer = entry.left(static_cast<qsizetype>(std::min(maxChars, static_cast<std::size_t>(entry.size()))))
               .toStdString();
}

int ListBox::count() const { return control_ ? control_->count() : 0; }

std::string ListBox::text(int index) const {
  if (!control_ || index < 0 || index >= control_->count()) return {};
  return control_->item(index)->text().toStdString();
}

}  // namespace platform
