// BookBrowser.cpp: listing a book's entries, showing one in the studio, removing one.
#include "tools/studio/BookBrowser.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <system_error>

#include "files/PuzzleBook.h"
#include "model/GameState.h"
#include "tools/maker/FolderScope.h"
#include "tools/studio/BookListing.h"
#include "tools/studio/StudioWindow.h"

namespace lexigrid::studio {

namespace {

// Each Latin-1 byte becomes the character with the same number, so toLatin1() later gives back the
// same bytes: 0xE9 turns into é and back into 0xE9. The length is passed along, so a zero byte
// would not end the text early.
QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The book is listed first, then its folder is entered, then the book is rewritten, and only after
// that is the puzzle file touched. A failure on the way leaves the .PZ in place, so the book never
// lists a puzzle this call has already deleted.
std::string RemoveFromBookFile(const std::filesystem::path& book, const std::string& fileName,
                               RemovedFile file) {
  const BookListing listing = ListBook(book);
  if (!listing.exists) return book.string() + " does not exist";
  if (!listing.error.empty()) return listing.error;
  // From here on names are relative to the book's folder: for games/A.BK the scope enters games
  // and the calls below use plain A.BK. The full path would no longer resolve there if it was a
  // relative one.
  const maker::FolderScope scope(book.parent_path());
  if (!scope.ok()) return "cannot enter the folder " + book.parent_path().string();
  GameState state;
  if (!RemoveFromBook(state, book.filename().string(), fileName)) {
    return "the book " + book.filename().string() + " could not be rewritten";
  }
  if (file == RemovedFile::Delete) {
    std::error_code error;
    // A .PZ that is already gone sets no error, so it counts as deleted; only a file that is there
    // and cannot be removed is reported.
    std::filesystem::remove(fileName + ".PZ", error);
    if (error) return "the book no longer lists it, but " + fileName + ".PZ stays: " + error.message();
  }
  return {};
}

// The window serves twice: as Qt parent it owns the dialog, and through window_ it receives the
// chosen puzzle and any change of book. The signals are connected before load() fills the list for
// the first time.
BookBrowser::BookBrowser(std::filesystem::path book, StudioWindow* window)
    : QDialog(window), book_(std::move(book)), window_(window) {
  setWindowTitle(QStringLiteral("Open book"));
  auto* layout = new QVBoxLayout(this);
  // Created without a parent; adding it to the dialog's layout makes the dialog its owner, as with
  // the list and the button box below.
  where_ = new QLabel;
  where_->setWordWrap(true);
  layout->addWidget(where_);
  list_ = new QListWidget;
  list_->setAccessibleName(QStringLiteral("Puzzles"));
  layout->addWidget(list_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // The action role keeps the dialog open after a click, so several puzzles can be shown or
  // removed in one visit. Only Close, which has the reject role, ends it.
  show_ = buttons->addButton(QStringLiteral("&Show"), QDialogButtonBox::ActionRole);
  remove_ = buttons->addButton(QStringLiteral("&Remove from book…"), QDialogButtonBox::ActionRole);
  QPushButton* other = buttons->addButton(QStringLiteral("&Other book…"), QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(show_, &QPushButton::clicked, this, [this] { showSelected(); });
  connect(remove_, &QPushButton::clicked, this, [this] { removeSelected(); });
  connect(other, &QPushButton::clicked, this, [this] { chooseBook(); });
  // Activating the row that is already current does not change the row, so this connection is what
  // shows the same puzzle again.
  connect(list_, &QListWidget::itemActivated, this, [this] { showSelected(); });
  // Moving along the list is enough to show a puzzle, without a click on Show. The row is -1 when
  // nothing is current, and then both buttons go grey.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    show_->setEnabled(row >= 0);
    remove_->setEnabled(row >= 0);
    if (row >= 0) showSelected();
  });
  resize(460, 420);
  load();
}

// Rebuilds the whole list from the file, so it also serves as the refresh after a removal or a
// change of book. Every item pointer taken before the call is dead after it.
void BookBrowser::load() {
  list_->clear();
  const BookListing listing = ListBook(book_);
  QString where = QString::fromStdString(book_.string());
  if (!listing.exists) {
    where += QStringLiteral(": no such book yet");
  } else if (!listing.error.empty()) {
    where += QStringLiteral(": ") + QString::fromStdString(listing.error);
  } else {
    where += QStringLiteral(": %1 puzzles").arg(listing.entries.size());
  }
  where_->setText(where);
  for (const BookEntry& entry : listing.entries) {
    auto* item = new QListWidgetItem(Latin1(entry.title) + QStringLiteral("  (") +
                                     Latin1(entry.fileName) + QStringLiteral(".PZ)"));
    // The row's text mixes title and file name, so each is also kept apart under a role of its
    // own: the file name in UserRole, the title in UserRole + 1. showSelected() and
    // removeSelected() read these and never take the visible text to pieces.
    item->setData(Qt::UserRole, Latin1(entry.fileName));
    item->setData(Qt::UserRole + 1, Latin1(entry.title));
    list_->addItem(item);
  }
  // A freshly filled list has no chosen row, so the buttons wait until currentRowChanged reports
  // one.
  show_->setEnabled(false);
  remove_->setEnabled(false);
}

void BookBrowser::showSelected() {
  QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  window_->showBookPuzzle(book_, item->data(Qt::UserRole + 1).toString().toLatin1().toStdString(),
                          item->data(Qt::UserRole).toString().toLatin1().toStdString());
}

void BookBrowser::removeSelected() {
  QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  // Copied out of the item because the name is needed for both button texts and for the removal
  // itself.
  const QString name = item->data(Qt::UserRole).toString();
  QMessageBox ask(QMessageBox::Question, QStringLiteral("Remove from book"),
                  QStringLiteral("Remove \"%1\" from the book?").arg(item->data(Qt::UserRole + 1).toString()),
                  QMessageBox::Cancel, this);
  QPushButton* keep = ask.addButton(QStringLiteral("Remove, &keep %1.PZ").arg(name), QMessageBox::AcceptRole);
  QPushButton* drop = ask.addButton(QStringLiteral("Remove and &delete %1.PZ").arg(name), QMessageBox::DestructiveRole);
  // Pressing Enter without reading must not remove anything, so Cancel is the default.
  ask.setDefaultButton(QMessageBox::Cancel);
  ask.exec();
  // Goes on only for the two removing buttons; Cancel, Escape and closing the box all leave the
  // book alone.
  if (ask.clickedButton() != keep && ask.clickedButton() != drop) return;
  const std::string error = RemoveFromBookFile(
      book_, name.toLatin1().toStdString(), ask.clickedButton() == drop ? RemovedFile::Delete : RemovedFile::Keep);
  if (!error.empty()) QMessageBox::warning(this, QStringLiteral("Not removed"), QString::fromStdString(error));
  // Runs after a failure too: when only deleting the .PZ failed, the book has already been
  // rewritten and the list would otherwise show an entry that is gone.
  load();
}

void BookBrowser::chooseBook() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open book"), QString::fromStdString(book_.parent_path().string()),
      QStringLiteral("Puzzle books (*.BK *.bk)"));
  // The path is empty when the file dialog was cancelled; the current book then stays.
  if (path.isEmpty()) return;
  book_ = path.toStdString();
  // The window is told as well, so that it and this dialog go on with the same book.
  window_->setBook(book_);
  load();
}

}  // namespace lexigrid::studio
