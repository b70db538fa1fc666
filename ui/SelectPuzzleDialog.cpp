// SelectPuzzleDialog.cpp: listing a book's puzzles, following the player's pick, deleting.
#include "ui/SelectPuzzleDialog.h"

#include <algorithm>
#include <string>

#include "files/PuzzleBook.h"
#include "platform/Messages.h"
#include "resources/ControlIds.h"
#include "ui/CentreOnScreen.h"
#include "ui/NoteDialog.h"

namespace lexigrid {
namespace {

constexpr std::size_t kFileNameChars = 14;
constexpr std::size_t kTitleChars = 50;

}  // namespace

SelectPuzzleDialog::SelectPuzzleDialog(platform::Window& parent, GameState& state,
                                       std::string_view templateName)
    : platform::Window(parent.app(), templateName, &parent), state_(state) {
  onCommand(ids::kTitleList, [this](int notifyCode) { TitleListNotification(notifyCode); });
  onCommand(ids::kDelete, [this](int) { Delete(); });
}

void SelectPuzzleDialog::setupWindow() {
  state_.selectionValid = true;
  titleList.emplace(listBox(ids::kTitleList));
  fileNameList.emplace(listBox(ids::kFileNameList));
  // Open and Restore share their caption; the one with Delete lists the saved puzzles, and a
  // screen reader says so.
  if (hasItem(ids::kDelete)) {
    setItemName(ids::kTitleList, "Saved puzzles");
    setDescription("Lists the saved puzzles: restore one, or delete it.");
  } else {
    setItemName(ids::kTitleList, "Puzzles");
    setDescription("Lists the puzzles of the book: open one.");
  }
  CentreOnScreen(*this);
  const int count = std::min<int>(state_.bookCount, static_cast<int>(state_.book.size()));
  for (int i = 0; i < count; ++i) {
    const BookEntry& entry = state_.book[static_cast<std::size_t>(i)];
    titleList->append(entry.title);
    fileNameList->append(entry.fileName);
  }
  titleList->select(0);
  fileNameList->select(0);
  CopyHighlightedNames();
  if (state_.bookCount <= 0) state_.selectionValid = false;
}

void SelectPuzzleDialog::SelectEntry(std::int16_t row) {
  titleList->select(row);
  fileNameList->select(row);
  CopyHighlightedNames();
}

void SelectPuzzleDialog::TitleListNotification(int notifyCode) {
  if (notifyCode != platform::kListSelChange) return;
  SelectEntry(static_cast<std::int16_t>(titleList->selectedIndex()));
}

void SelectPuzzleDialog::Delete() {
  if (state_.bookCount <= 0) return;
  const int row = titleList->selectedIndex();
  if (row < 0) return;
  const int answer =
      ShowNoteFrom(*this, state_, "Delete saved puzzle?", "WARNING", platform::kBeepQuestion);
  if (answer != platform::kIdOk) return;
  // The names removed are those of the highlighted row, whatever was picked or deleted before.
  SelectEntry(static_cast<std::int16_t>(row));
  if (!RemoveFromBook(state_, state_.bookBaseName + ".SBK", state_.currentFileName)) return;

  // The saved book has lost every entry of that file name; so do the lists, so that the
  // two never disagree.
  int removed = 0;
  for (int r = fileNameList->count() - 1; r >= 0; --r) {
    if (fileNameList->text(r) != state_.currentFileName) continue;
    titleList->remove(r);
    fileNameList->remove(r);
    ++removed;
  }
  // The held names follow the highlight to row 0, so a further Delete acts on the row the
  // player sees highlighted.
  SelectEntry(0);
  ShowNoteFrom(*this, state_, "Puzzle has been deleted!", "NOTE", platform::kBeepDefault);
  state_.selectionValid = false;
  state_.bookCount = static_cast<std::int16_t>(state_.bookCount - removed);
}

void SelectPuzzleDialog::CopyHighlightedNames() {
  fileNameList->selectedText(kFileNameChars, state_.currentFileName);
  titleList->selectedText(kTitleChars, state_.currentTitle);
}

}  // namespace lexigrid
