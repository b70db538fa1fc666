// StudioWindow.h: the studio's main window: the puzzle being made, its preview, and its commands.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tools/maker/BlockedWords.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/studio/ClassSet.h"
#include "tools/studio/PreviewMaker.h"

class QAction;
class QCheckBox;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace lexigrid::studio {

class PreviewGrid;

// Where the studio finds what it works with, worked out before the window exists.
struct StudioPlaces {
  std::filesystem::path dataFolder;  // the game's folder, which holds the player's book
  std::string dataError;             // when there is no usable data folder: why
  std::filesystem::path themes;      // the bundled themed word lists; empty when not found
  QString game;                      // the game's program, for Play
  // The blocked words: the shipped list and the data folder's. Null when they cannot be
  // read, and then blockedError says why and no grid is made.
  std::shared_ptr<const maker::BlockedWords> blocked;
  std::string blockedError;
};

// What the window asks of the desktop, so that tests answer instead of a person.
struct StudioDesk {
  // A refusal or a failure, told to the user: (heading, sentence).
  std::function<void(const QString&, const QString&)> tell;
  // Starts program with args and does not wait; false when it could not be started.
  std::function<bool(const QString&, const QStringList&)> start;
  // Asks for a book to save in: its path, or empty when the user cancels.
  std::function<QString()> chooseBook;
  // Asks what becomes of words typed since the last save, before they are replaced.
  enum class Unsaved { Cancel, Discard, Save };
  std::function<Unsaved()> askUnsaved;
};

// The book the studio saves in unless told otherwise.
inline constexpr const char* kPlayerBook = "LEXIGRID.BK";

class StudioWindow : public QMainWindow {
 public:
  // desk's empty members get the desktop's own: message boxes, a detached process, a file
  // dialog.
  explicit StudioWindow(StudioPlaces places, StudioDesk desk = {}, QWidget* parent = nullptr);
  ~StudioWindow() override;

  // The commands, as the buttons, menus and keys run them. Those that replace the draft
  // (New, Surprise me, a word list, a book's puzzle, closing) first ask what becomes of
  // words typed since the last save, and do nothing when the answer is Cancel.
  bool newPuzzle();
  bool saveToBook();  // in the current book (the player's unless Save to another book chose one)
  bool saveToAnotherBook();
  bool play();
  void shuffle();
  void surprise();
  void openWordList(const QString& path);
  void openBook();
  void print();

  // Sets the book saved in from now on.
  void setBook(const std::filesystem::path& book);
  const std::filesystem::path& book() const { return book_; }
  // The file name the next save uses.
  QString fileName() const;
  // True while a preview is being made or waits to be made.
  bool previewPending() const;
  // The puzzle the preview shows, when the list could be made.
  const std::optional<maker::MadePuzzle>& shownPuzzle() const { return shown_; }
  const PreviewMaker& previewMaker() const { return maker_; }
  PreviewGrid& preview() { return *grid_; }
  // The made puzzle and the request it was made from, for printing and for the book browser.
  std::optional<PreviewRequest> shownRequest() const { return shownRequest_; }
  // Shows a puzzle of a book (from the book browser) as the draft: title, words and grid.
  void showBookPuzzle(const std::filesystem::path& book, const std::string& title,
                      const std::string& fileName);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void connectControls();
  void draftChanged();   // words, level or pick changed: a new preview soon
  void makePreview();    // asks the worker for the draft's grid
  void settlePreview();  // makes the draft's grid now, for a command that needs it
  void previewMade(const PreviewRequest& request, const maker::MakeOutcome& outcome);
  void showProblems(const std::vector<struct WordProblem>& problems);
  void titleChanged();
  void followTitle();    // the file name follows the title until the user types one
  void updateActions();
  bool saveIn(const std::filesystem::path& book);
  void refuse(const QString& text);
  bool mayReplaceDraft();  // false: keep the draft, the user cancelled or its save failed
  void edited();           // a change by the user: unsaved until the next save
  std::optional<std::size_t> pick() const;
  maker::Level level() const;

  StudioPlaces places_;
  StudioDesk desk_;
  std::filesystem::path book_;
  PreviewMaker maker_;
  std::uint64_t seed_ = 1;
  std::optional<maker::MadePuzzle> shown_;
  std::optional<PreviewRequest> shownRequest_;
  // The book and file name this draft was last saved as: saving there again replaces it.
  std::optional<std::pair<std::filesystem::path, std::string>> savedAs_;
  bool fileNameTyped_ = false;
  bool unsaved_ = false;
  bool loading_ = false;  // the draft is being replaced as a whole, not edited
  bool settingFileName_ = false;
  int lastTheme_ = -1;
  PrintChoice printChoice_;

  QLineEdit* title_ = nullptr;
  QLineEdit* file_ = nullptr;
  QGroupBox* level_ = nullptr;
  QButtonGroup* levels_ = nullptr;  // ids 0 Easy, 1 Medium, 2 Hard
  QCheckBox* usePick_ = nullptr;
  QSpinBox* pick_ = nullptr;
  QPlainTextEdit* words_ = nullptr;
  QListWidget* problems_ = nullptr;
  PreviewGrid* grid_ = nullptr;
  QPushButton* surpriseButton_ = nullptr;
  QPushButton* shuffleButton_ = nullptr;
  QPushButton* answersButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* playButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveOtherAction_ = nullptr;
  QAction* playAction_ = nullptr;
  QAction* printAction_ = nullptr;
  QAction* answersAction_ = nullptr;
  QTimer* editPause_ = nullptr;
};

}  // namespace lexigrid::studio
