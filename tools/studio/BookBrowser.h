// BookBrowser.h: the Open book dialog: a book's puzzles, one shown at a time, and removing one.
#pragma once

#include <QDialog>

#include <filesystem>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace lexigrid::studio {

class StudioWindow;

// What Remove does with the puzzle file once the book no longer lists it.
enum class RemovedFile { Keep, Delete };

// Takes fileName's entries out of the book (any folder) and, when asked, deletes its .PZ.
// Empty when done, otherwise why not; a book that cannot be read changes nothing.
std::string RemoveFromBookFile(const std::filesystem::path& book, const std::string& fileName,
                               RemovedFile file);

class BookBrowser : public QDialog {
 public:
  // Lists book; Show puts the selected puzzle in window's draft.
  BookBrowser(std::filesystem::path book, StudioWindow* window);

 private:
  void load();
  void showSelected();
  void removeSelected();
  void chooseBook();

  std::filesystem::path book_;
  StudioWindow* window_;
  QLabel* where_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* show_ = nullptr;
  QPushButton* remove_ = nullptr;
};

}  // namespace lexigrid::studio
