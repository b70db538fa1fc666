// StudioWindow.cpp: laying out the controls, keeping the preview current, and the save, play
// and print commands.
#include "tools/studio/StudioWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <charconv>
#include <fstream>
#include <sstream>

#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/BookEntry.h"
#include "model/GameState.h"
#include "files/SafeFileName.h"
#include "tools/maker/BlockedReadings.h"
#include "tools/maker/FolderScope.h"
#include "tools/maker/Latin1Text.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/maker/WordFile.h"
#include "tools/print/PrintablePuzzle.h"
#include "tools/studio/BookBrowser.h"
#include "tools/studio/BookListing.h"
#include "tools/studio/DraftSave.h"
#include "tools/studio/DraftWords.h"
#include "tools/studio/FileNameFromTitle.h"
#include "tools/studio/MadePages.h"
#include "tools/studio/PreviewGrid.h"
#include "tools/studio/StudioPrint.h"
#include "tools/studio/ThemedLists.h"
#include "tools/studio/UserFiles.h"

namespace lexigrid::studio {

namespace {

// Long enough to let a word be typed whole before the grid is made again.
constexpr int kEditPauseMs = 250;
constexpr int kMostPick = 100;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
std::string ToUtf8(const QString& text) { return text.toStdString(); }

// A word record's decimal field, or 0 (which names no cell) when it holds none.
int NumberOrZero(const std::string& field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() ? value : 0;
}

std::uint64_t FreshSeed() { return QRandomGenerator::global()->bounded(1u, 1000000000u); }

// The bytes of a word list in content, or why the file cannot be one, in a few words: it is
// missing, no plain file, larger than the maker takes a word file to be, unreadable, or no
// text at all (a program, a picture, a list saved as UTF-16: NUL bytes, or more than one
// byte in twenty a control character other than tabs, line and page ends).
std::string ReadWordListFile(const std::filesystem::path& path, std::string& content) {
  content.clear();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return "it is missing";
  if (!std::filesystem::is_regular_file(path, error)) return "it is not a plain file";
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return "it cannot be read";
  if (size > maker::kMaxWordFileBytes) return "it is larger than 4 MB";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in.is_open()) bytes << in.rdbuf();
  if (!in.is_open() || in.bad()) return "it cannot be read";
  content = bytes.str();
  const auto control = std::count_if(content.begin(), content.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v' && u != 0x1A;
  });
  if (content.find('\0') != std::string::npos ||
      static_cast<std::size_t>(control) * 20 > content.size()) {
    content.clear();
    return "it is not a text file of words (save it as plain text, one word a line)";
  }
  return {};
}

}  // namespace

StudioWindow::StudioWindow(StudioPlaces places, StudioDesk desk, QWidget* parent)
    : QMainWindow(parent),
      places_(std::move(places)),
      desk_(std::move(desk)),
      maker_([this](const PreviewRequest& request, const maker::MakeOutcome& outcome) {
        previewMade(request, outcome);
      }) {
  if (!desk_.tell) {
    desk_.tell = [this](const QString& heading, const QString& text) {
      QMessageBox::warning(this, heading, text);
    };
  }
  if (!desk_.start) {
    desk_.start = [](const QString& program, const QStringList& args) {
      return QProcess::startDetached(program, args);
    };
  }
  if (!desk_.askUnsaved) {
    desk_.askUnsaved = [this]() {
      const auto answer = QMessageBox::question(
          this, QStringLiteral("Unsaved puzzle"),
          QStringLiteral("The words of this puzzle are not saved in a book. Save them first?"),
          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
      if (answer == QMessageBox::Save) return StudioDesk::Unsaved::Save;
      if (answer == QMessageBox::Discard) return StudioDesk::Unsaved::Discard;
      return StudioDesk::Unsaved::Cancel;
    };
  }
  if (!desk_.chooseBook) {
    desk_.chooseBook = [this]() {
      return QFileDialog::getSaveFileName(
          this, QStringLiteral("Save to another book"),
          QString::fromStdString((book_.parent_path() / "CLASS.BK").string()),
          QStringLiteral("Puzzle books (*.BK *.bk)"), nullptr, QFileDialog::DontConfirmOverwrite);
    };
  }
  book_ = places_.dataFolder.empty() ? std::filesystem::path() : places_.dataFolder / kPlayerBook;
  seed_ = FreshSeed();
  setWindowTitle(QStringLiteral("Lexigrid Puzzle Studio[*]"));
  buildControls();
  buildMenus();
  connectControls();
  QSettings settings;
  if (!restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray())) {
    // A first start fills most of the screen, never more than it.
    const QRect room = screen()->availableGeometry();
    resize(std::min(980, room.width() * 9 / 10), std::min(660, room.height() * 9 / 10));
  }
  restoreState(settings.value(QStringLiteral("window/state")).toByteArray());
  loading_ = true;  // the level used last time is no edit of this draft
  levels_->button(std::clamp(settings.value(QStringLiteral("draft/level"), 1).toInt(), 0, 2))
      ->setChecked(true);
  loading_ = false;
  if (!places_.dataError.empty()) {
    statusBar()->showMessage(FromUtf8(places_.dataError));
  } else {
    statusBar()->showMessage(QStringLiteral("Saving in ") + FromUtf8(book_.string()));
  }
  draftChanged();
}

StudioWindow::~StudioWindow() = default;

void StudioWindow::buildControls() {
  auto* central = new QWidget(this);
  auto* columns = new QHBoxLayout(central);

  auto* left = new QVBoxLayout;
  auto* form = new QFormLayout;
  title_ = new QLineEdit;
  title_->setAccessibleName(QStringLiteral("Title"));
  title_->setPlaceholderText(QStringLiteral("This week's spelling words"));
  title_->setMaxLength(static_cast<int>(kBookTitleChars));
  auto* titleLabel = new QLabel(QStringLiteral("&Title:"));
  titleLabel->setBuddy(title_);
  form->addRow(titleLabel, title_);

  file_ = new QLineEdit;
  file_->setAccessibleName(QStringLiteral("File name"));
  file_->setToolTip(QStringLiteral(
      "The puzzle file's name in the book's folder: up to 11 letters or digits. It follows the "
      "title until you type one."));
  file_->setMaxLength(static_cast<int>(kBookFileNameChars));
  auto* fileLabel = new QLabel(QStringLiteral("File &name:"));
  fileLabel->setBuddy(file_);
  form->addRow(fileLabel, file_);

  // The levels as radio buttons rather than a list: each shows what it allows in its own
  // tooltip, and a screen reader names the group "Level" and the choice in it.
  level_ = new QGroupBox(QStringLiteral("Level"));
  level_->setAccessibleName(QStringLiteral("Level"));
  levels_ = new QButtonGroup(this);
  auto* levelRow = new QHBoxLayout(level_);
  const char* tips[] = {"Words read forward along rows and columns",
                        "Words read forward along rows, columns and diagonals",
                        "Words read every way, forward or backward, diagonals too"};
  const char* names[] = {"E&asy", "&Medium", "Har&d"};
  for (int i = 0; i < 3; ++i) {
    auto* choice = new QRadioButton(QString::fromLatin1(names[i]));
    choice->setToolTip(QString::fromLatin1(tips[i]));
    choice->setFocusPolicy(Qt::ClickFocus);  // until chosen: see connectControls
    choice->setAccessibleDescription(QString::fromLatin1(tips[i]));
    levels_->addButton(choice, i);
    levelRow->addWidget(choice);
  }
  levelRow->addStretch();
  form->addRow(level_);

  auto* pickRow = new QHBoxLayout;
  usePick_ = new QCheckBox(QStringLiteral("&Use"));
  usePick_->setAccessibleName(QStringLiteral("Use some of the words"));
  pick_ = new QSpinBox;
  pick_->setRange(1, kMostPick);
  pick_->setValue(15);
  pick_->setEnabled(false);
  pick_->setAccessibleName(QStringLiteral("How many of the words"));
  pick_->setToolTip(QStringLiteral("The maker draws this many words of the list at random"));
  pickRow->addWidget(usePick_);
  pickRow->addWidget(pick_);
  pickRow->addWidget(new QLabel(QStringLiteral("of the words")));
  pickRow->addStretch();
  form->addRow(QString(), pickRow);
  left->addLayout(form);

  auto* wordsLabel = new QLabel(QStringLiteral("&Words, one a line:"));
  words_ = new QPlainTextEdit;
  words_->setAccessibleName(QStringLiteral("Words"));
  words_->setTabChangesFocus(true);
  words_->setPlaceholderText(QStringLiteral("Type or paste words here, one word or phrase a line"));
  wordsLabel->setBuddy(words_);
  left->addWidget(wordsLabel);
  left->addWidget(words_, 3);

  auto* problemsLabel = new QLabel(QStringLiteral("P&roblems:"));
  problems_ = new QListWidget;
  problems_->setAccessibleName(QStringLiteral("Problems"));
  problems_->setWordWrap(true);
  problemsLabel->setBuddy(problems_);
  left->addWidget(problemsLabel);
  left->addWidget(problems_, 1);

  auto* right = new QVBoxLayout;
  grid_ = new PreviewGrid;
  right->addWidget(grid_, 1);
  auto* buttons = new QGridLayout;
  surpriseButton_ = new QPushButton(QStringLiteral("Surprise me"));
  shuffleButton_ = new QPushButton(QStringLiteral("Shuffle"));
  answersButton_ = new QPushButton(QStringLiteral("Show answers"));
  answersButton_->setCheckable(true);
  saveButton_ = new QPushButton(QStringLiteral("Save to book"));
  playButton_ = new QPushButton(QStringLiteral("Play"));
  printButton_ = new QPushButton(QStringLiteral("Print…"));
  surpriseButton_->setToolTip(QStringLiteral("A title and words from one of the bundled themes"));
  shuffleButton_->setToolTip(QStringLiteral("A new grid of the same words"));
  answersButton_->setToolTip(QStringLiteral("Ring every word in the preview"));
  saveButton_->setToolTip(QStringLiteral("Write the puzzle and list it in the book (Ctrl+S)"));
  playButton_->setToolTip(QStringLiteral("Save the puzzle, then play it in Lexigrid (F5)"));
  printButton_->setToolTip(QStringLiteral("Print the puzzle or save it as a PDF (Ctrl+P)"));
  QPushButton* all[] = {surpriseButton_, shuffleButton_, answersButton_,
                        saveButton_,     playButton_,    printButton_};
  for (int i = 0; i < 6; ++i) {
    all[i]->setAccessibleName(all[i]->text());
    buttons->addWidget(all[i], i / 3, i % 3);
  }
  right->addLayout(buttons);

  columns->addLayout(left, 2);
  columns->addLayout(right, 3);
  // On a small screen, or a large scale, the controls scroll inside the window instead of
  // pushing it past the screen's edges; where they fit, no scroll bar shows.
  auto* scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);  // Tab runs over the controls alone
  scroller->setWidget(central);
  setCentralWidget(scroller);

  QWidget* order[] = {title_,         file_,          levels_->button(0), levels_->button(1),
                      levels_->button(2), usePick_,    pick_,              words_,
                      problems_,      grid_,          surpriseButton_,    shuffleButton_,
                      answersButton_, saveButton_,    playButton_,        printButton_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  editPause_ = new QTimer(this);
  editPause_->setSingleShot(true);
  editPause_->setInterval(kEditPauseMs);
}

void StudioWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QToolBar* tools = addToolBar(QStringLiteral("Main"));
  tools->setObjectName(QStringLiteral("main-toolbar"));
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  QAction* newAction = file->addAction(QStringLiteral("&New puzzle"), this, [this] { newPuzzle(); });
  newAction->setShortcut(QKeySequence::New);
  newAction->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
  QAction* openList = file->addAction(QStringLiteral("&Open word list…"), this, [this] {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open word list"), UserFilesFolder(),
        QStringLiteral("Word lists (*.txt);;All files (*)"));
    if (!path.isEmpty()) openWordList(path);
  });
  openList->setShortcut(QKeySequence::Open);
  openList->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
  QAction* openBookAction =
      file->addAction(QStringLiteral("Open &book…"), this, [this] { openBook(); });
  openBookAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
  file->addSeparator();
  saveAction_ = file->addAction(QStringLiteral("&Save to book"), this, [this] { saveToBook(); });
  saveAction_->setShortcut(QKeySequence::Save);
  saveAction_->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
  saveOtherAction_ = file->addAction(QStringLiteral("Save to &another book…"), this,
                                     [this] { saveToAnotherBook(); });
  saveOtherAction_->setShortcut(QKeySequence::SaveAs);
  printAction_ = file->addAction(QStringLiteral("&Print…"), this, [this] { print(); });
  printAction_->setShortcut(QKeySequence::Print);
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("&Quit"), this, [this] { close(); });
  quit->setShortcut(QKeySequence::Quit);

  QMenu* puzzle = menuBar()->addMenu(QStringLiteral("&Puzzle"));
  QAction* surpriseAction =
      puzzle->addAction(QStringLiteral("Sur&prise me"), this, [this] { surprise(); });
  surpriseAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
  QAction* shuffleAction =
      puzzle->addAction(QStringLiteral("S&huffle"), this, [this] { shuffle(); });
  shuffleAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+R")));
  answersAction_ = puzzle->addAction(QStringLiteral("Show &answers"));
  answersAction_->setCheckable(true);
  answersAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
  playAction_ = puzzle->addAction(QStringLiteral("P&lay"), this, [this] { play(); });
  playAction_->setShortcut(QKeySequence(Qt::Key_F5));

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&About Lexigrid Puzzle Studio"), this, [this] {
    QMessageBox::about(
        this, QStringLiteral("About Lexigrid Puzzle Studio"),
        QStringLiteral("<p><b>Lexigrid Puzzle Studio</b> %1</p><p>Makes word-search puzzles "
                       "from your own words, saves them in a puzzle book for Lexigrid, and "
                       "prints them with their answer keys.</p>")
            .arg(QApplication::applicationVersion()));
  });

  tools->addAction(newAction);
  tools->addAction(openList);
  tools->addAction(openBookAction);
  tools->addAction(saveOtherAction_);
}

void StudioWindow::connectControls() {
  // Any change counts, typed, pasted or set by an assistive tool; only the file name the
  // title suggests is not the user's own.
  connect(title_, &QLineEdit::textChanged, this, [this] {
    edited();
    titleChanged();
  });
  connect(file_, &QLineEdit::textChanged, this, [this] {
    if (settingFileName_) return;
    fileNameTyped_ = !file_->text().isEmpty();
    if (!fileNameTyped_) followTitle();
    updateActions();
  });
  // Tab stops at the chosen level alone, as at any group of radio buttons; the arrow keys
  // move the choice.
  connect(levels_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    levels_->button(id)->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    if (!on) return;
    edited();
    draftChanged();
  });
  connect(usePick_, &QCheckBox::toggled, this, [this](bool on) {
    pick_->setEnabled(on);
    draftChanged();
  });
  connect(pick_, &QSpinBox::valueChanged, this, [this] { draftChanged(); });
  connect(words_, &QPlainTextEdit::textChanged, this, [this] {
    edited();
    shown_.reset();
    editPause_->start();
    updateActions();
  });
  connect(editPause_, &QTimer::timeout, this, [this] { makePreview(); });
  // Enter or a double click on a problem takes the cursor to the word it names.
  connect(problems_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const QTextBlock block = words_->document()->findBlockByNumber(item->data(Qt::UserRole).toInt());
    if (item->data(Qt::UserRole).toInt() < 0 || !block.isValid()) return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    words_->setTextCursor(cursor);
    words_->setFocus();
  });
  connect(surpriseButton_, &QPushButton::clicked, this, [this] { surprise(); });
  connect(shuffleButton_, &QPushButton::clicked, this, [this] { shuffle(); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { saveToBook(); });
  connect(playButton_, &QPushButton::clicked, this, [this] { play(); });
  connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
  auto showAnswers = [this](bool on) {
    answersButton_->setChecked(on);
    answersAction_->setChecked(on);
    grid_->setAnswersShown(on);
  };
  connect(answersButton_, &QPushButton::toggled, this, showAnswers);
  connect(answersAction_, &QAction::toggled, this, showAnswers);
}

std::optional<std::size_t> StudioWindow::pick() const {
  if (!usePick_->isChecked()) return std::nullopt;
  return static_cast<std::size_t>(pick_->value());
}

maker::Level StudioWindow::level() const {
  switch (levels_->checkedId()) {
    case 0:
      return maker::Level::Easy;
    case 2:
      return maker::Level::Hard;
    default:
      return maker::Level::Medium;
  }
}

QString StudioWindow::fileName() const { return file_->text(); }

bool StudioWindow::previewPending() const { return editPause_->isActive() || maker_.busy(); }

void StudioWindow::draftChanged() {
  shown_.reset();
  editPause_->start();
  updateActions();
}

void StudioWindow::makePreview() {
  editPause_->stop();
  const std::string text = ToUtf8(words_->toPlainText());
  DraftWords draft = ReadDraftWords(text, pick());
  if (!places_.blocked) {
    draft.problems.insert(draft.problems.begin(),
                          {places_.blockedError.empty() ? "the list of blocked words is missing"
                                                        : places_.blockedError,
                           -1});
  }
  if (!draft.problems.empty()) {
    maker_.cancel();
    shown_.reset();
    shownRequest_.reset();
    grid_->clearPuzzle();
    showProblems(draft.problems);
    updateActions();
    return;
  }
  statusBar()->showMessage(QStringLiteral("Making the grid…"));
  maker_.request(PreviewRequest{draft.words, level(), seed_, pick(), places_.blocked});
}

void StudioWindow::settlePreview() {
  if (editPause_->isActive()) makePreview();
  // The worker's end arrives as an event; the user's input waits for it meanwhile.
  while (maker_.busy()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                    QEventLoop::ExcludeUserInputEvents);
  }
}

void StudioWindow::previewMade(const PreviewRequest& request, const maker::MakeOutcome& outcome) {
  if (!outcome.ok) {
    shown_.reset();
    shownRequest_.reset();
    grid_->clearPuzzle();
    const std::size_t wanted = request.pick ? *request.pick : request.words.size();
    showProblems(
        OutcomeProblems(ToUtf8(words_->toPlainText()), outcome, wanted, request.level));
    statusBar()->showMessage(QStringLiteral("The words do not fit in one grid yet"));
  } else {
    shown_ = outcome.puzzle;
    shownRequest_ = request;
    grid_->showPuzzle(PrintPuzzleOf("", outcome.puzzle));
    std::vector<int> cells;
    showProblems(BlockedWarnings(
        maker::ShownBlockedReadings(outcome.puzzle,
                                    request.blocked ? *request.blocked : maker::NoBlockedWords()),
        cells));
    grid_->markCells(cells);
    statusBar()->showMessage(QStringLiteral("%1 words in the grid").arg(outcome.puzzle.words.size()));
  }
  updateActions();
}

void StudioWindow::showProblems(const std::vector<WordProblem>& problems) {
  problems_->clear();
  QList<QTextEdit::ExtraSelection> marks;
  for (const WordProblem& problem : problems) {
    auto* item = new QListWidgetItem(FromUtf8(problem.text), problems_);
    item->setData(Qt::UserRole, problem.line);
    if (problem.line < 0) continue;
    const QTextBlock block = words_->document()->findBlockByNumber(problem.line);
    if (!block.isValid()) continue;
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(block);
    mark.format.setBackground(QColor(255, 214, 214));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    mark.format.setToolTip(FromUtf8(problem.text));
    marks.push_back(mark);
  }
  words_->setExtraSelections(marks);
  problems_->setAccessibleDescription(
      problems.empty() ? QStringLiteral("No problems") : QStringLiteral("%1 problems").arg(problems.size()));
}

void StudioWindow::titleChanged() {
  if (!fileNameTyped_) followTitle();
  updateActions();
}

void StudioWindow::followTitle() {
  const BookListing listing = ListBook(book_);
  const std::optional<std::string> latin1 = maker::Latin1FromTyped(ToUtf8(title_->text()));
  const std::string suggested = SuggestFileName(latin1.value_or(""), [&](const std::string& name) {
    if (savedAs_ && savedAs_->first == book_ && savedAs_->second == name) return false;
    return FileNameTaken(book_, listing, name);
  });
  settingFileName_ = true;
  file_->setText(FromUtf8(suggested));
  settingFileName_ = false;
}

void StudioWindow::updateActions() {
  // A grid still being made counts: the command waits for it.
  const bool ready = shown_.has_value() || previewPending();
  for (QPushButton* button : {saveButton_, playButton_, printButton_}) button->setEnabled(ready);
  for (QAction* action : {saveAction_, saveOtherAction_, playAction_, printAction_}) {
    action->setEnabled(ready);
  }
  shuffleButton_->setEnabled(!ReadDraftWords(ToUtf8(words_->toPlainText()), pick()).words.empty());
}

void StudioWindow::refuse(const QString& text) {
  statusBar()->showMessage(text);
  desk_.tell(QStringLiteral("Not saved"), text);
}

bool StudioWindow::saveToBook() {
  if (book_.empty()) {
    refuse(FromUtf8(places_.dataError.empty() ? "There is no book to save in."
                                                : places_.dataError));
    return false;
  }
  return saveIn(book_);
}

bool StudioWindow::saveToAnotherBook() {
  QString chosen = desk_.chooseBook();
  if (chosen.isEmpty()) return false;
  std::filesystem::path path = std::filesystem::path(ToUtf8(chosen));
  if (path.extension() != ".BK") path.replace_extension(".BK");
  const std::string base = path.stem().string();
  if (base.empty() || base.size() > 16 || !IsSafeFileName(path.filename().string())) {
    refuse(QStringLiteral("The game opens a book only by a name of at most 16 characters "
                          "with .BK added: choose a shorter name."));
    return false;
  }
  if (!saveIn(path)) return false;
  setBook(path);
  return true;
}

void StudioWindow::setBook(const std::filesystem::path& book) {
  book_ = book;
  if (!fileNameTyped_) followTitle();
  statusBar()->showMessage(QStringLiteral("Saving in ") + FromUtf8(book_.string()));
}

bool StudioWindow::saveIn(const std::filesystem::path& book) {
  settlePreview();
  if (!shown_) {
    refuse(QStringLiteral("There is no grid to save yet: the words need mending first."));
    return false;
  }
  const std::string file = ToUtf8(file_->text());
  const bool ours = savedAs_ && savedAs_->first == book && savedAs_->second == file;
  const SaveResult saved =
      SaveDraft({book, ToUtf8(title_->text().trimmed()), file, ours}, *shown_);
  if (!saved.ok) {
    refuse(FromUtf8(saved.text));
    if (saved.field == SaveField::Title) title_->setFocus();
    if (saved.field == SaveField::FileName) file_->setFocus();
    return false;
  }
  savedAs_ = {book, file};
  unsaved_ = false;
  setWindowModified(false);
  statusBar()->showMessage(FromUtf8("Saved " + file + ".PZ in " + book.string() +
                                    "; the game's Open lists it as \"") +
                           title_->text().trimmed() + QStringLiteral("\""));
  return true;
}

bool StudioWindow::play() {
  if (!saveToBook()) return false;
  const std::filesystem::path puzzle = savedAs_->first.parent_path() / (savedAs_->second + ".PZ");
  if (!desk_.start(places_.game, {FromUtf8(puzzle.string())})) {
    desk_.tell(QStringLiteral("Cannot play"),
               QStringLiteral("Lexigrid could not be started (") + places_.game +
                   QStringLiteral("). The puzzle is saved in the book."));
    return false;
  }
  statusBar()->showMessage(QStringLiteral("Playing ") + FromUtf8(puzzle.string()) +
                           QStringLiteral(" in Lexigrid"));
  return true;
}

void StudioWindow::shuffle() {
  seed_ = FreshSeed();
  draftChanged();
  makePreview();
}

void StudioWindow::edited() {
  if (!loading_) unsaved_ = true;
  setWindowModified(unsaved_);
}

bool StudioWindow::mayReplaceDraft() {
  if (!unsaved_ || words_->toPlainText().trimmed().isEmpty()) return true;
  switch (desk_.askUnsaved()) {
    case StudioDesk::Unsaved::Discard:
      return true;
    case StudioDesk::Unsaved::Save:
      return saveToBook();
    case StudioDesk::Unsaved::Cancel:
      break;
  }
  return false;
}

bool StudioWindow::newPuzzle() {
  if (!mayReplaceDraft()) return false;
  maker_.cancel();
  loading_ = true;
  title_->clear();
  words_->clear();
  loading_ = false;
  unsaved_ = false;
  setWindowModified(false);
  savedAs_.reset();
  fileNameTyped_ = false;
  followTitle();
  seed_ = FreshSeed();
  draftChanged();
  return true;
}

void StudioWindow::surprise() {
  const std::vector<std::filesystem::path> themes = ThemedListFiles(places_.themes);
  if (themes.empty()) {
    desk_.tell(QStringLiteral("No themes"),
               QStringLiteral("The bundled word lists were not found, so there is nothing to "
                              "surprise you with."));
    return;
  }
  int index = static_cast<int>(QRandomGenerator::global()->bounded(static_cast<quint32>(themes.size())));
  if (themes.size() > 1 && index == lastTheme_) index = (index + 1) % static_cast<int>(themes.size());
  lastTheme_ = index;
  const std::filesystem::path& theme = themes[static_cast<std::size_t>(index)];
  std::string content;
  const std::string failure = ReadWordListFile(theme, content);
  const ThemedList list = ReadThemedList(content);
  if (!failure.empty() || list.words.empty()) {
    desk_.tell(QStringLiteral("No themes"), FromUtf8("The word list " + theme.string() + " cannot be read."));
    return;
  }
  if (!newPuzzle()) return;
  loading_ = true;
  // A theme's title is also a bundled puzzle's: numbered when the book lists it already.
  const std::string title = list.title.empty() ? theme.stem().string() : list.title;
  title_->setText(FromUtf8(book_.empty() ? title : UnusedTitle(ListBook(book_), title)));
  QStringList lines;
  for (const std::string& word : list.words) lines.push_back(FromUtf8(word));
  words_->setPlainText(lines.join(QLatin1Char('\n')));
  loading_ = false;
  makePreview();
}

void StudioWindow::openWordList(const QString& path) {
  std::string content;
  const std::string failure = ReadWordListFile(ToUtf8(path), content);
  if (!failure.empty()) {
    desk_.tell(QStringLiteral("Cannot open"),
               QStringLiteral("Cannot read the word list %1: %2.").arg(path, FromUtf8(failure)));
    return;
  }
  const ThemedList list = ReadThemedList(content);
  if (!mayReplaceDraft()) return;
  QStringList lines;
  for (const std::string& word : list.words) lines.push_back(FromUtf8(word));
  loading_ = true;
  words_->setPlainText(lines.join(QLatin1Char('\n')));
  if (title_->text().isEmpty() && !list.title.empty()) {
    title_->setText(FromUtf8(list.title));
  }
  loading_ = false;
  unsaved_ = false;
  setWindowModified(false);
  statusBar()->showMessage(QStringLiteral("Opened ") + path);
}

void StudioWindow::openBook() {
  BookBrowser browser(book_, this);
  browser.exec();
}

void StudioWindow::showBookPuzzle(const std::filesystem::path& book, const std::string& title,
                                  const std::string& fileName) {
  GameState state;
  std::int16_t result = kFileNotFound;
  {
    const maker::FolderScope scope(book.parent_path());
    if (scope.ok()) result = LoadPuzzleFile(state, fileName + ".PZ");
  }
  const std::filesystem::path file = book.parent_path() / (fileName + ".PZ");
  if (result != kFileRead) {
    // The game takes a file it may not write for a missing one; the teacher is told which.
    std::error_code error;
    const bool there = std::filesystem::exists(file, error);
    const char* why = result != kFileNotFound ? "is damaged"
                      : there ? "is read-only, and the game opens only puzzle files it may write"
                              : "is missing";
    desk_.tell(QStringLiteral("Cannot show"), FromUtf8(fileName + ".PZ " + why));
    return;
  }
  if (!mayReplaceDraft()) return;
  maker_.cancel();
  editPause_->stop();
  const std::vector<PuzzleWord> words(state.puzzleWords.begin(),
                                      state.puzzleWords.begin() + state.puzzleWordCount);
  QStringList lines;
  for (const PuzzleWord& word : words) lines.push_back(QString::fromLatin1(word.text.c_str()));
  const QSignalBlocker blockWords(words_);
  words_->setPlainText(lines.join(QLatin1Char('\n')));
  fileNameTyped_ = true;
  loading_ = true;
  title_->setText(QString::fromLatin1(title.c_str()));
  file_->setText(FromUtf8(fileName));
  loading_ = false;
  unsaved_ = false;
  setWindowModified(false);
  savedAs_ = {book, fileName};
  grid_->showPuzzle(print::MakePrintPuzzle(title, state.gridLine, words));
  shown_.reset();
  shownRequest_.reset();
  // An older or hand-made file may spell a blocked word in its filler: marked as the
  // preview marks one, so the teacher makes it again before printing it.
  std::vector<maker::RingRecord> rings;
  for (const PuzzleWord& word : words) {
    rings.push_back({NumberOrZero(word.start), NumberOrZero(word.end), NumberOrZero(word.direction)});
  }
  std::vector<int> cells;
  std::vector<WordProblem> problems = BlockedWarnings(
      maker::ShownBlockedReadings(state.gridLine.substr(0, 225), rings,
                                  places_.blocked ? *places_.blocked : maker::NoBlockedWords()),
      cells);
  // A hand-made or damaged file may not be a puzzle the game can play as it stands (a word
  // its cells do not spell, a short grid): named as check names it, by the file's own name.
  const maker::CheckReport check =
      maker::CheckPuzzleFile(file.string(), maker::NoBlockedWords(), fileName + ".PZ");
  for (const std::string& problem : check.problems) problems.push_back({problem, -1});
  showProblems(problems);
  grid_->markCells(cells);
  updateActions();
  statusBar()->showMessage(FromUtf8("Showing " + fileName + ".PZ of " + book.string() +
                                    "; edit the words to make it again"));
}

void StudioWindow::print() {
  settlePreview();
  if (!shown_ || !shownRequest_) return;
  const std::optional<std::string> title = maker::Latin1FromTyped(ToUtf8(title_->text().trimmed()));
  RunPrintDialog(this, title.value_or("Lexigrid puzzle"), *shownRequest_, *shown_, printChoice_);
}

void StudioWindow::closeEvent(QCloseEvent* event) {
  if (!mayReplaceDraft()) {
    event->ignore();
    return;
  }
  QSettings settings;
  settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
  settings.setValue(QStringLiteral("window/state"), saveState());
  settings.setValue(QStringLiteral("draft/level"), levels_->checkedId());
  maker_.cancel();
  event->accept();
}

}  // namespace lexigrid::studio
