// StudioWindowTest.cpp: the studio's window as a teacher uses it: words typed, previewed, saved
// in a book, played, refused, surprised and printed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>

#include <cerrno>

#include "files/FileSystemSeam.h"
#include "tests/support/TempFolder.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/maker/WordFile.h"
#include "tools/studio/BookBrowser.h"
#include "tools/studio/BookListing.h"
#include "tools/studio/PreviewGrid.h"
#include "tools/studio/StudioPrint.h"
#include "tools/studio/StudioWindow.h"

namespace lexigrid::studio {
namespace {

namespace fs = std::filesystem;

// Drives a StudioWindow through its own controls and checks the preview, the messages and the
// files left on disk. The fixture gives each test new temporary folders and a desk of callbacks
// that record messages and game starts and answer questions in place of dialogs. A test first sets
// the folders and answers it needs, then calls open() and finds controls by their accessible
// names. An edit leaves a preview run pending, so a test waits through settle(), or lets a save do
// the waiting, before it reads the new grid.
const char* const kTenWords = "apple\nbanana\ncherry\ngrape\nlemon\nmango\npeach\nplum\nkiwi\nmelon";
// A book is this header followed by two lines for each puzzle, its title and its file name without
// .PZ. The tests build and compare whole books by adding such pairs.
const char* const kBookHeader = "Lexigrid v1.0 Puzzle Book File\r\nCopyright 2026 Lexigrid Team\r\n";

// Every file of a folder with its bytes, to show that a refusal changed nothing.
std::vector<std::pair<std::string, std::string>> Snapshot(const testsupport::TempFolder& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : folder.names()) files.emplace_back(name, folder.read(name));
  return files;
}

// For its lifetime, every call of the files layer that would write, create or remove a file
// is refused as the kernel refuses it in a read-only folder, root or not.
class WritesRefused {
 public:
  // The swap hands back the calls that were in force, and the destructor puts those same calls
  // back, so a test that ends early does not leave later ones without a writable disk.
  WritesRefused() : before_(SwapFileSystemCalls(Refusing())) {}
  ~WritesRefused() { SwapFileSystemCalls(before_); }
  // A copy would put the old calls back when it died, while the original still meant to refuse
  // writes.
  WritesRefused(const WritesRefused&) = delete;
  WritesRefused& operator=(const WritesRefused&) = delete;

 private:
  static FileSystemCalls Refusing() {
    // Starting from the real calls leaves those not replaced below working as usual.
    FileSystemCalls calls = PosixFileSystemCalls();
    calls.open = [](const char* name, int flags, mode_t mode) {
      // Reading alone has no flag to look for, O_RDONLY being 0 on Linux, so the test is for the
      // flags that write, create or empty a file. An open for both reading and writing is refused
      // too.
      if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0) {
        errno = EACCES;
        return -1;
      }
      return PosixFileSystemCalls().open(name, flags, mode);
    };
    // The comma sets errno first and then yields -1, which is how the real call reports a failure.
    calls.rename = [](const char*, const char*) { return errno = EACCES, -1; };
    calls.link = [](const char*, const char*) { return errno = EACCES, -1; };
    calls.unlink = [](const char*) { return errno = EACCES, -1; };
    return calls;
  }
  FileSystemCalls before_;
};

// GoogleTest builds a new fixture for each test, so folders, recorded messages and answers do not
// carry over from one test to the next.
class StudioWindowTest : public ::testing::Test {
 protected:
  StudioWindowTest() {
    places.dataFolder = data.root();
    places.themes = themes.root();
    places.game = QStringLiteral("/games/lexigrid");
    // PLUM is blocked on purpose although kTenWords holds "plum": tests can then tell a reading
    // that belongs to a listed word from one that the filler spells.
    places.blocked = std::make_shared<const maker::BlockedWords>(std::vector<std::string>{"PLUM", "ZZQ"});
    desk.tell = [this](const QString&, const QString& text) { told.push_back(text.toStdString()); };
    // The program and its arguments are kept as one line with blanks between them. Returning true
    // tells the window that the game started.
    desk.start = [this](const QString& program, const QStringList& args) {
      started.push_back(program.toStdString() + " " + args.join(' ').toStdString());
      return true;
    };
    // The answer is read when the window asks, not when the fixture is built, so a test may set
    // chosenBook, or unsavedAnswer below, at any time before the action.
    desk.chooseBook = [this] { return chosenBook; };
    desk.askUnsaved = [this] {
      ++asked;
      return unsavedAnswer;
    };
  }

  // The window is built from places and desk as they stand now, so a test changes them before this
  // call. A second call builds a new window and then destroys the old one.
  StudioWindow& open() {
    window = std::make_unique<StudioWindow>(places, desk);
    return *window;
  }

  // Looks controls up by the name a screen reader would speak, so a control that loses its name
  // also fails here. The result is null when no child of type T has the name, and many callers use
  // it unchecked.
  template <typename T>
  T* named(const char* name) {
    for (T* child : window->findChildren<T*>()) {
      if (child->accessibleName() == QString::fromUtf8(name)) return child;
    }
    return nullptr;
  }

  // Types the title and the words into their fields, as the keyboard would, and waits for
  // the preview.
  void type(const char* title, const char* words) {
    QLineEdit* titleField = named<QLineEdit>("Title");
    titleField->setFocus();
    // The keys add to what the title field already holds, while setPlainText below replaces the
    // words whole.
    QTest::keyClicks(titleField, QString::fromUtf8(title));
    named<QPlainTextEdit>("Words")->setPlainText(QString::fromUtf8(words));
    settle();
  }

  // qWaitFor handles events while it waits, which lets the preview run finish; after 20 seconds it
  // gives up. The ASSERT leaves this helper only, so the calling test goes on after a failure.
  void settle() { ASSERT_TRUE(QTest::qWaitFor([&] { return !window->previewPending(); }, 20000)); }

  void click(const char* name) {
    QAbstractButton* button = named<QAbstractButton>(name);
    ASSERT_NE(nullptr, button) << name;
    // Qt drops a mouse click on a disabled button without a word, so this is checked first to give
    // a clear failure.
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  testsupport::TempFolder data{"studio-data"};
  testsupport::TempFolder themes{"studio-themes"};
  StudioPlaces places;
  StudioDesk desk;
  std::vector<std::string> told;
  std::vector<std::string> started;
  QString chosenBook;
  int asked = 0;
  StudioDesk::Unsaved unsavedAnswer = StudioDesk::Unsaved::Discard;
  // Declared last and so destroyed first: the window goes while the folders and the members that
  // its callbacks write to still exist.
  std::unique_ptr<StudioWindow> window;
};

TEST_F(StudioWindowTest, EveryControlATeacherNeedsHasItsName) {
  open();
  for (const char* name : {"Title", "Words", "Level", "Surprise me", "Shuffle", "Show answers",
                           "Save to book", "Play", "Print…", "Preview", "Problems", "File name"}) {
    bool found = false;
    for (QWidget* child : window->findChildren<QWidget*>()) found = found || child->accessibleName() == QString::fromUtf8(name);
    EXPECT_TRUE(found) << name;
  }
}

// An 800 x 600 screen at scale 1.5 is 533 x 400 to the window: it must fit there, its
// controls scrolling inside it, rather than run past the screen's edges.
TEST_F(StudioWindowTest, TheWindowFitsASmallScreenAndItsControlsScroll) {
  open();
  // A window cannot be made smaller than either its layout's hint or its set minimum, so the
  // larger of the two counts in each direction. 800 / 1.5 is 533 and 600 / 1.5 is 400.
  const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
  EXPECT_LE(least.width(), 533) << least.width();
  EXPECT_LE(least.height(), 400) << least.height();
  window->resize(520, 380);
  window->show();
  QApplication::processEvents();
  EXPECT_LE(window->width(), 533);
  EXPECT_LE(window->height(), 400);
  QWidget* title = named<QLineEdit>("Title");
  ASSERT_NE(nullptr, title);
  EXPECT_TRUE(title->isVisibleTo(window.get()));
}

// The Alt+letter keys of a window's own labels, buttons and menu bar, each letter with the
// texts that take it: two texts on one letter leave one of them out of reach.
std::map<QChar, QStringList> AltKeysOf(QWidget* top) {
  std::map<QChar, QStringList> keys;
  auto add = [&](const QString& text) {
    // The letter after the first & is the key. It is put in lower case so that "&Save" and
    // "&shuffle" would be seen to clash on s, and an & at the very end gives no key.
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at >= 0 && at + 1 < text.size()) keys[text.at(at + 1).toLower()].push_back(text);
  };
  for (QLabel* label : top->findChildren<QLabel*>()) add(label->text());
  for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) add(button->text());
  for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
    // Only the menus' own titles are gathered. The entries inside a menu use their letters while
    // it is open, so they do not compete with the window's controls.
    for (QAction* menu : bar->actions()) add(menu->text());
  }
  return keys;
}

TEST_F(StudioWindowTest, EveryAltKeyOfTheWindowAndThePrintDialogReachesOneControl) {
  open();
  type("Fruit", kTenWords);
  std::map<QChar, QStringList> dialogKeys;
  // print() does not return while its modal dialog is open. The timer is therefore set beforehand
  // and fires inside the dialog's own event loop, where it reads the keys and closes the dialog so
  // that print() can end.
  QTimer::singleShot(0, window.get(), [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(nullptr, dialog);
    dialogKeys = AltKeysOf(dialog);
    dialog->close();
  });
  window->print();
  // Without this, a dialog that never appeared would leave an empty map and pass the loop below.
  EXPECT_FALSE(dialogKeys.empty());
  for (const auto& [where, keys] : {std::pair{"window", AltKeysOf(window.get())},
                                    std::pair{"print dialog", dialogKeys}}) {
    for (const auto& [letter, texts] : keys) {
      EXPECT_EQ(1, texts.size()) << where << ": Alt+" << QString(letter).toStdString() << " "
                                 << texts.join(QStringLiteral(", ")).toStdString();
    }
  }
}

TEST_F(StudioWindowTest, TabVisitsEveryControlInReadingOrder) {
  open();
  type("Fruit", kTenWords);
  window->show();
  // Keyboard focus needs an active window; without one focusWidget() is null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  named<QLineEdit>("Title")->setFocus();
  std::vector<std::string> visited;
  // Thirteen stops and one more, which must be Title again and so shows that the round closes.
  for (int i = 0; i < 14; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(nullptr, focus);
    QString name = focus->accessibleName();
    // A button without an accessible name of its own is known by its text, less the & that marks
    // its Alt key.
    if (auto* button = qobject_cast<QAbstractButton*>(focus); button && name.isEmpty()) {
      name = button->text().remove(QLatin1Char('&'));
    }
    visited.push_back(name.toStdString());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  // The radio buttons are one stop, the chosen level; the count is left out while unticked.
  const std::vector<std::string> expected = {
      "Title", "File name", "Medium", "Use some of the words", "Words", "Problems", "Preview",
      "Surprise me", "Shuffle", "Show answers", "Save to book", "Play", "Print…", "Title"};
  EXPECT_EQ(expected, visited);
  // The arrow keys move the level, and Tab then stops at the new one.
  named<QLineEdit>("Title")->setFocus();
  // Two Tabs lead from Title past File name to the level.
  for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  auto* hard = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  ASSERT_NE(nullptr, hard);
  EXPECT_EQ("Hard", hard->text().remove(QLatin1Char('&')).toStdString());
  EXPECT_TRUE(hard->isChecked());
  named<QLineEdit>("Title")->setFocus();
  for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(hard, QApplication::focusWidget());
}

TEST_F(StudioWindowTest, TypedWordsAreSavedAsABookEntryThatPassesTheCheck) {
  open();
  type("Fruit week", kTenWords);
  ASSERT_TRUE(window->shownPuzzle().has_value());
  // The title's letters and digits give FRUITWEEK, nine characters, and a suggested name is cut to
  // eight.
  EXPECT_EQ("FRUITWEE", window->fileName().toStdString());
  click("Save to book");
  // The message after << is built only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(told.empty()) << told.front();
  EXPECT_EQ(std::string(kBookHeader) + "Fruit week\r\nFRUITWEE\r\n", data.read("LEXIGRID.BK"));
  EXPECT_FALSE(window->isWindowModified());
  const maker::CheckReport report = maker::CheckPuzzleFile(data.path("FRUITWEE.PZ"));
  EXPECT_EQ(maker::kCheckClean, report.status) << (report.problems.empty() ? "" : report.problems[0]);
  // The letters saved are the ones the preview showed.
  const std::string saved = data.read("FRUITWEE.PZ");
  EXPECT_NE(std::string::npos, saved.find(window->shownPuzzle()->letterLine));
  EXPECT_EQ(window->shownPuzzle()->letterLine, window->preview().letters());
}

TEST_F(StudioWindowTest, SavingRightAfterTypingWaitsForTheGrid) {
  open();
  named<QLineEdit>("Title")->setText(QStringLiteral("Fruit week"));
  named<QPlainTextEdit>("Words")->setPlainText(QString::fromUtf8(kTenWords));
  // Setting the fields returns before any grid is made. This confirms that the click below lands
  // while a run is still pending, which is the case under test.
  ASSERT_TRUE(window->previewPending());
  click("Save to book");
  EXPECT_TRUE(told.empty());
  ASSERT_TRUE(window->shownPuzzle().has_value());
  EXPECT_NE(std::string::npos, data.read("FRUITWEE.PZ").find(window->shownPuzzle()->letterLine));
}

TEST_F(StudioWindowTest, SavingTheSameDraftAgainReplacesItsOwnEntry) {
  open();
  type("Fruit week", kTenWords);
  click("Save to book");
  const std::string first = window->shownPuzzle()->letterLine;
  click("Shuffle");
  settle();
  EXPECT_NE(first, window->shownPuzzle()->letterLine);
  click("Show answers");
  EXPECT_TRUE(window->preview().answersShown());
  click("Save to book");
  EXPECT_TRUE(told.empty());
  // The book still holds one entry. The name FRUITWEE is taken by now, but by this very draft, so
  // the second save neither refuses it nor steps on to another.
  EXPECT_EQ(std::string(kBookHeader) + "Fruit week\r\nFRUITWEE\r\n", data.read("LEXIGRID.BK"));
  // Cuts the 225 letters out of the file where the shown grid begins. If they are not there, find
  // gives npos and substr throws, which fails the test as well.
  EXPECT_EQ(window->shownPuzzle()->letterLine,
            data.read("FRUITWEE.PZ").substr(data.read("FRUITWEE.PZ").find(window->shownPuzzle()->letterLine), 225));
}

TEST_F(StudioWindowTest, TheFileNameStepsPastNamesTheBookHolds) {
  data.write("LEXIGRID.BK", std::string(kBookHeader) + "Older fruit\r\nFRUIT\r\n");
  open();
  type("Fruit", kTenWords);
  // The book lists FRUIT but no FRUIT.PZ exists, so an entry in the book is enough to make a name
  // taken.
  EXPECT_EQ("FRUIT2", window->fileName().toStdString());
  // A title set whole, as an assistive tool or a paste sets it, is followed too; a typed
  // file name is kept from then on, and clearing it gives the title's back.
  named<QLineEdit>("Title")->setText(QStringLiteral("Zoo trip"));
  EXPECT_EQ("ZOOTRIP", window->fileName().toStdString());
  named<QLineEdit>("File name")->setText(QStringLiteral("MINE"));
  named<QLineEdit>("Title")->setText(QStringLiteral("Zoo trip 2"));
  EXPECT_EQ("MINE", window->fileName().toStdString());
  named<QLineEdit>("File name")->clear();
  // This 2 comes from the title "Zoo trip 2", not from stepping past a taken name.
  EXPECT_EQ("ZOOTRIP2", window->fileName().toStdString());
}

// One way a save can be refused: prepare sets up the folder before the window opens, and says is a
// part of the one message that must follow.
struct Refusal {
  const char* name;
  std::function<void(testsupport::TempFolder&)> prepare;
  const char* fileName;  // typed over the suggested one, when given
  const char* says;
};

TEST_F(StudioWindowTest, EveryRefusalLeavesTheFilesAsTheyWere) {
  std::string fullBook = kBookHeader;
  // Entries P0 to P99 fill the book to exactly 100, so the draft would be the 101st.
  for (int i = 0; i < 100; ++i) fullBook += "Puzzle " + std::to_string(i) + "\r\nP" + std::to_string(i) + "\r\n";
  // clang-format off
  const Refusal kRefusals[] = {
    {"a book of 100", [&](testsupport::TempFolder& f) { f.write("LEXIGRID.BK", fullBook); }, nullptr, "100 puzzles"},
    {"a damaged book", [](testsupport::TempFolder& f) { f.write("LEXIGRID.BK", "not a book\r\n"); }, nullptr, "damaged"},
    {"a taken file name", [](testsupport::TempFolder& f) { f.write("LEXIGRID.BK", std::string(kBookHeader) + "Fruit\r\nFRUIT\r\n"); f.write("FRUIT.PZ", "theirs"); }, "FRUIT", "taken"},
    {"a name whose file is there", [](testsupport::TempFolder& f) { f.write("ZOO.PZ", "theirs"); }, "ZOO", "taken"},
    {"a read-only folder", [](testsupport::TempFolder& f) { f.write("LEXIGRID.BK", std::string(kBookHeader)); fs::permissions(f.root(), fs::perms::owner_write, fs::perm_options::remove); }, nullptr, "Cannot save"},
  };
  // clang-format on
  for (const Refusal& r : kRefusals) {
    testsupport::TempFolder folder("studio-refusal");
    r.prepare(folder);
    // Root writes in a read-only folder all the same, so the refusal a player gets from the
    // kernel there is given by the files layer's calls, under root and not.
    std::optional<WritesRefused> readOnly;
    // The row is picked by its name, so renaming it there means renaming it here. readOnly is
    // declared after folder and so goes first, giving the real calls back before the folder is
    // cleared.
    if (std::string(r.name) == "a read-only folder") readOnly.emplace();
    places.dataFolder = folder.root();
    told.clear();
    open();
    type("Fruit", kTenWords);
    // In the "taken file name" row the window would suggest FRUIT2, since the book lists FRUIT;
    // typing FRUIT over it forces the clash.
    if (r.fileName) {
      QLineEdit* file = named<QLineEdit>("File name");
      file->selectAll();
      QTest::keyClicks(file, QString::fromUtf8(r.fileName));
    }
    // Taken after the window has opened and the preview is made, so a difference found later can
    // come only from the save.
    const auto before = Snapshot(folder);
    EXPECT_FALSE(window->saveToBook()) << r.name;
    ASSERT_EQ(1u, told.size()) << r.name;
    EXPECT_NE(std::string::npos, told[0].find(r.says)) << r.name << ": " << told[0];
    EXPECT_EQ(before, Snapshot(folder)) << r.name;
    fs::permissions(folder.root(), fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST_F(StudioWindowTest, WordsThatCannotBeMadeShowTheirProblemAndSaveNothing) {
  open();
  type("Fruit", "apple\nox\nbanana");
  // One word that is too short stops the whole grid; it is not made from the two good words.
  EXPECT_FALSE(window->shownPuzzle().has_value());
  // The problem takes the cursor to its word.
  QListWidget* problems = named<QListWidget>("Problems");
  ASSERT_EQ(1, problems->count());
  // Sending the signal stands in for pressing Enter or double-clicking on the problem.
  emit problems->itemActivated(problems->item(0));
  EXPECT_EQ("ox", named<QPlainTextEdit>("Words")->textCursor().selectedText().toStdString());
  EXPECT_FALSE(named<QAbstractButton>("Save to book")->isEnabled());
  // The direct call shows that the save itself refuses, beyond the button being greyed out.
  EXPECT_FALSE(window->saveToBook());
  EXPECT_TRUE(data.names().empty());
}

TEST_F(StudioWindowTest, ABlockedWordInsideOneOfTheListsWordsIsNeitherNamedNorShaded) {
  open();
  type("Fruit", kTenWords);
  ASSERT_TRUE(window->shownPuzzle().has_value());
  // PLUM is blocked, but "plum" is the teacher's word: no problem, no shaded cell.
  EXPECT_EQ(0, named<QListWidget>("Problems")->count());
  int shaded = 0;
  auto* model = window->preview().model();
  for (int row = 0; row < 15; ++row) {
    for (int column = 0; column < 15; ++column) {
      // A cell has a valid background value only when it is shaded, so the sum counts shaded cells
      // over the whole 15 by 15 grid.
      shaded += model->data(model->index(row, column), Qt::BackgroundRole).isValid() ? 1 : 0;
    }
  }
  EXPECT_EQ(0, shaded);
  click("Save to book");
  EXPECT_TRUE(told.empty());
}

TEST_F(StudioWindowTest, WithoutTheBlockedListNoGridIsMade) {
  // An empty pointer means that there is no list, and blockedError carries the reason, which must
  // appear word for word as a problem. Making a grid unchecked is not an accepted way out.
  places.blocked = nullptr;
  places.blockedError = "the shipped list of blocked words was not found";
  open();
  type("Fruit", kTenWords);
  EXPECT_FALSE(window->shownPuzzle().has_value());
  EXPECT_EQ("the shipped list of blocked words was not found",
            named<QListWidget>("Problems")->item(0)->text().toStdString());
}

TEST_F(StudioWindowTest, ANewerEditStopsTheStaleRunAndOnlyItsOwnGridIsShown) {
  open();
  named<QLineEdit>("Title")->setText(QStringLiteral("Fruit"));
  auto* words = named<QPlainTextEdit>("Words");
  words->setPlainText(QString::fromUtf8(kTenWords));
  // The first edit's run starts; the second arrives before it ends, with no event between.
  window->shuffle();
  words->setPlainText(QStringLiteral("tiger\nlion\nzebra"));
  window->shuffle();
  settle();
  ASSERT_TRUE(window->shownPuzzle().has_value());
  // One run was overtaken and dropped, and the grid below comes from the second words alone, in
  // the order they were typed.
  EXPECT_EQ(1, window->previewMaker().staleRuns());
  std::vector<std::string> shown;
  for (const maker::MadeWord& word : window->shownPuzzle()->words) shown.push_back(word.shown);
  EXPECT_EQ((std::vector<std::string>{"tiger", "lion", "zebra"}), shown);
}

TEST_F(StudioWindowTest, UsingSomeOfTheWordsMakesAGridOfThatMany) {
  open();
  named<QCheckBox>("Use some of the words")->setChecked(true);
  named<QSpinBox>("How many of the words")->setValue(4);
  type("Four fruits", kTenWords);
  ASSERT_TRUE(window->shownPuzzle().has_value());
  EXPECT_EQ(4u, window->shownPuzzle()->words.size());
  // More than the list holds is a problem of the whole list.
  named<QSpinBox>("How many of the words")->setValue(11);
  settle();
  EXPECT_FALSE(window->shownPuzzle().has_value());
  EXPECT_TRUE(named<QListWidget>("Problems")->item(0)->text().contains("only 10"));
}

TEST_F(StudioWindowTest, AWordListFileGivesTheWordsAndAnEmptyTitleItsTitle) {
  // The first comment line gives the title. The blank line and the later comment are left out of
  // the Words field, and the Windows line ends become plain ones.
  themes.write("class.txt", "# Our class\r\nSam\r\n\r\nAlexandra\r\n# a note\r\nBen\r\n");
  open();
  window->openWordList(QString::fromStdString(themes.path("class.txt")));
  settle();
  EXPECT_EQ("Our class", named<QLineEdit>("Title")->text().toStdString());
  EXPECT_EQ("Sam\nAlexandra\nBen", named<QPlainTextEdit>("Words")->toPlainText().toStdString());
  // A title already typed stays; a file that cannot be read is told.
  named<QLineEdit>("Title")->setText(QStringLiteral("Mine"));
  window->openWordList(QString::fromStdString(themes.path("class.txt")));
  EXPECT_EQ("Mine", named<QLineEdit>("Title")->text().toStdString());
  window->openWordList(QString::fromStdString(themes.path("missing.txt")));
  ASSERT_EQ(1u, told.size());
  EXPECT_NE(std::string::npos, told[0].find("missing.txt"));
}

TEST_F(StudioWindowTest, AFileThatIsNoWordListIsRefusedWithItsOneReason) {
  std::string junk;
  // Gives the same bytes on every run: 13 for i = 0, then 7932 % 256 = 252 for i = 1. As 7919 is
  // odd, each stretch of 256 steps passes through every byte value, zero included.
  for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
  std::string utf16 = "\xFF\xFE";
  // After the mark FF FE each letter is followed by a zero byte, which is how little-endian UTF-16
  // stores plain letters.
  for (const char c : std::string("Sam\r\nBen\r\n")) utf16 += std::string{c, '\0'};
  themes.write("junk.bin", junk);
  themes.write("utf16.txt", utf16);
  // One byte past the limit is the smallest file that must be refused for its size.
  themes.write("huge.txt", std::string(maker::kMaxWordFileBytes + 1, 'A'));
  fs::create_directory(themes.root() / "folder.txt");
  // Accented letters and Windows line ends are a word list still.
  themes.write("accents.txt", "Cr\xC3\xA8me\r\nBen\r\n");
  struct FileCase {
    const char* name;
    const char* reason;  // empty: opened
  };
  // clang-format off
  const FileCase kCases[] = {
    {"missing.txt", "it is missing"},
    {"folder.txt", "it is not a plain file"},
    {"huge.txt", "it is larger than 4 MB"},
    {"junk.bin", "it is not a text file of words"},
    {"utf16.txt", "it is not a text file of words"},
    {"accents.txt", ""},
  };
  // clang-format on
  open();
  named<QPlainTextEdit>("Words")->setPlainText(QStringLiteral("Kept"));
  // The order of the rows matters: accents.txt is opened and replaces "Kept", so it has to come
  // after all the refused files.
  for (const FileCase& c : kCases) {
    told.clear();
    window->openWordList(QString::fromStdString(themes.path(c.name)));
    if (*c.reason == '\0') {
      EXPECT_TRUE(told.empty()) << c.name;
      EXPECT_EQ("Cr\xC3\xA8me\nBen", named<QPlainTextEdit>("Words")->toPlainText().toStdString());
      continue;
    }
    ASSERT_EQ(1u, told.size()) << c.name;
    const std::string start = "Cannot read the word list " + themes.path(c.name) + ": " + c.reason;
    // rfind with position 0 matches at the very start or not at all, so the message must begin
    // with this text and may go on after it.
    EXPECT_EQ(0u, told[0].rfind(start, 0)) << told[0];
    EXPECT_EQ("Kept", named<QPlainTextEdit>("Words")->toPlainText().toStdString()) << c.name;
  }
}

TEST_F(StudioWindowTest, TypedWordsAreNotLostToNewCloseOrAnotherList) {
  using Unsaved = StudioDesk::Unsaved;
  themes.write("class.txt", "# Our class\nSam\nAlexandra\nBen\n");
  open();
  window->show();
  type("Fruit week", kTenWords);
  // Cancel keeps the words and the window.
  unsavedAnswer = Unsaved::Cancel;
  EXPECT_FALSE(window->newPuzzle());
  EXPECT_FALSE(window->close());
  window->openWordList(QString::fromStdString(themes.path("class.txt")));
  // New, close and opening a list each asked once, and each was cancelled.
  EXPECT_EQ(3, asked);
  EXPECT_EQ(kTenWords, named<QPlainTextEdit>("Words")->toPlainText().toStdString());
  EXPECT_TRUE(window->isVisible());
  // Save saves them first; nothing is asked again until the next edit.
  unsavedAnswer = Unsaved::Save;
  EXPECT_TRUE(window->newPuzzle());
  EXPECT_TRUE(data.exists("FRUITWEE.PZ"));
  window->openWordList(QString::fromStdString(themes.path("class.txt")));
  // The fourth question came from newPuzzle. Opening the list afterwards asks nothing, because the
  // save left no unsaved typing.
  EXPECT_EQ(4, asked);
  // A list opened or a theme drawn is not the user's typing; an edit of it is.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(4, asked);
  named<QPlainTextEdit>("Words")->appendPlainText(QStringLiteral("Zoe"));
  unsavedAnswer = Unsaved::Discard;
  EXPECT_TRUE(window->newPuzzle());
  EXPECT_EQ(5, asked);
  // The words typed last were discarded, so the folder holds just the files of the one save.
  EXPECT_EQ((std::vector<std::string>{"FRUITWEE.PZ", "LEXIGRID.BK"}), data.names());
}

TEST_F(StudioWindowTest, PlaySavesThePuzzleAndStartsTheGameOnItsFile) {
  open();
  type("Fruit week", kTenWords);
  click("Play");
  ASSERT_EQ(1u, started.size());
  // The game gets the full path of the saved puzzle as its one argument.
  EXPECT_EQ("/games/lexigrid " + data.path("FRUITWEE.PZ"), started[0]);
  EXPECT_TRUE(data.exists("FRUITWEE.PZ"));
}

TEST_F(StudioWindowTest, SurpriseMeFillsATitleAndWordsFromATheme) {
  themes.write("PETS.txt", "# Pets at home\nhamster\nrabbit\nparrot\nkitten\npuppy\n");
  themes.write("SEA.txt", "# By the sea\nshell\nwave\nsand\ncrab\ngull\n");
  open();
  window->surprise();
  settle();
  const QString title = named<QLineEdit>("Title")->text();
  // Either theme may be drawn, so the test accepts both titles and does not depend on chance.
  EXPECT_TRUE(title == "Pets at home" || title == "By the sea") << title.toStdString();
  ASSERT_TRUE(window->shownPuzzle().has_value());
  EXPECT_EQ(5u, window->shownPuzzle()->words.size());
  click("Save to book");
  // A second surprise takes the other theme and saves beside the first.
  window->surprise();
  settle();
  // With two themes, a second draw that repeated the first would show up here.
  EXPECT_NE(title, named<QLineEdit>("Title")->text());
  click("Save to book");
  EXPECT_TRUE(told.empty());
  const BookListing listing = ListBook(data.root() / kPlayerBook);
  ASSERT_EQ(2u, listing.entries.size());
  for (const BookEntry& entry : listing.entries) {
    EXPECT_EQ(maker::kCheckClean, maker::CheckPuzzleFile(data.path(entry.fileName + ".PZ")).status);
  }
}

// The book already holds the theme's puzzle (the bundled book holds every theme), and a
// surprise drawn twice: the Open list must tell the three apart.
TEST_F(StudioWindowTest, ASurpriseTakesATitleTheBookDoesNotListYet) {
  themes.write("PETS.txt", "# Pets at home\nhamster\nrabbit\nparrot\nkitten\npuppy\n");
  data.write("LEXIGRID.BK", std::string(kBookHeader) + "Pets at home\r\nPETS\r\n");
  open();
  // Each save adds its title to the book, so the next surprise must count one further: the plain
  // title is listed at the start, then 2, then 3.
  for (const char* expected : {"Pets at home 2", "Pets at home 3"}) {
    window->surprise();
    settle();
    EXPECT_EQ(expected, named<QLineEdit>("Title")->text().toStdString());
    click("Save to book");
  }
  EXPECT_TRUE(told.empty());
  const BookListing listing = ListBook(data.root() / kPlayerBook);
  ASSERT_EQ(3u, listing.entries.size());
  EXPECT_EQ("Pets at home 3", listing.entries[2].title);
}

TEST_F(StudioWindowTest, SaveToAnotherBookMakesAClassSetFolderAndSavesThereFromThenOn) {
  testsupport::TempFolder classFolder("studio-class");
  chosenBook = QString::fromStdString(classFolder.path("Class4b"));
  open();
  type("Fruit week", kTenWords);
  ASSERT_TRUE(window->saveToAnotherBook());
  // The chosen path had no ending, so .BK was added, and the puzzle file goes into the same folder
  // as the book.
  EXPECT_EQ(std::string(kBookHeader) + "Fruit week\r\nFRUITWEE\r\n", classFolder.read("Class4b.BK"));
  EXPECT_TRUE(classFolder.exists("FRUITWEE.PZ"));
  EXPECT_TRUE(data.names().empty());
  // The window now keeps this book as its own, so a later plain save goes there and not to the
  // data folder.
  EXPECT_EQ(classFolder.root() / "Class4b.BK", window->book());
}

TEST_F(StudioWindowTest, ABookPuzzleIsShownAndRemovedKeepingOrDeletingItsFile) {
  open();
  type("Fruit week", kTenWords);
  click("Save to book");
  const std::string letters = window->shownPuzzle()->letterLine;
  // The draft has just been saved, so nothing is lost here, and the grid shown next can come only
  // from the file.
  window->newPuzzle();
  window->showBookPuzzle(data.root() / kPlayerBook, "Fruit week", "FRUITWEE");
  EXPECT_EQ(letters, window->preview().letters());
  EXPECT_EQ("Fruit week", named<QLineEdit>("Title")->text().toStdString());

  const fs::path book = data.root() / kPlayerBook;
  // An empty text means success; anything else is the reason for the failure.
  EXPECT_EQ("", RemoveFromBookFile(book, "FRUITWEE", RemovedFile::Keep));
  EXPECT_EQ(kBookHeader, data.read("LEXIGRID.BK"));
  EXPECT_TRUE(data.exists("FRUITWEE.PZ"));
  // The entry is written back by hand, as the puzzle file was kept, so that the second removal
  // starts from the same state.
  data.write("LEXIGRID.BK", std::string(kBookHeader) + "Fruit week\r\nFRUITWEE\r\n");
  EXPECT_EQ("", RemoveFromBookFile(book, "FRUITWEE", RemovedFile::Delete));
  EXPECT_FALSE(data.exists("FRUITWEE.PZ"));
  // A damaged book is not rewritten.
  data.write("LEXIGRID.BK", "damaged\r\n");
  EXPECT_NE("", RemoveFromBookFile(book, "FRUITWEE", RemovedFile::Keep));
  EXPECT_EQ("damaged\r\n", data.read("LEXIGRID.BK"));
}

TEST_F(StudioWindowTest, ABookPuzzleWithALongFileNameIsSavedBackUnderItsOwnName) {
  // Names of nine to eleven characters, as the bundled book's COUNTRIES and VEGETABLES.
  open();
  type("Fruit week", kTenWords);
  QLineEdit* file = named<QLineEdit>("File name");
  // Ten characters: more than the eight of a suggested name, but within the eleven that a file
  // name may have.
  file->setText(QStringLiteral("FRUITBOWLS"));
  click("Save to book");
  ASSERT_TRUE(data.exists("FRUITBOWLS.PZ"));
  window->newPuzzle();
  window->showBookPuzzle(data.root() / kPlayerBook, "Fruit week", "FRUITBOWLS");
  EXPECT_EQ("FRUITBOWLS", file->text().toStdString());
  named<QPlainTextEdit>("Words")->appendPlainText(QStringLiteral("Fig"));
  settle();
  click("Save to book");
  EXPECT_EQ(std::string(kBookHeader) + "Fruit week\r\nFRUITBOWLS\r\n", data.read("LEXIGRID.BK"));
  // FRUITBOW is what the name would become if it were cut to eight, leaving a second puzzle beside
  // the first.
  EXPECT_FALSE(data.exists("FRUITBOW.PZ"));
}

// A book puzzle made before the blocked words, its filler spelling ZZQ below PLUMS.
TEST_F(StudioWindowTest, ABookPuzzleWhoseFillerSpellsABlockedWordIsMarkedWhenShown) {
  open();
  data.write("LEXIGRID.BK", std::string(kBookHeader) + "Old plums\r\nOLDPLUMS\r\n");
  // 5 + 10 + 3 + 207 letters make the 225 of a full grid, stored row by row, so ZZQ begins at
  // index 15, the start of the second row. The record that follows is the word, its first cell,
  // its last cell and its direction.
  data.write("OLDPLUMS.PZ", std::string("Lexigrid v1.0 Puzzle File\r\nCopyright 2026 Lexigrid Team\r\n") +
                                "PLUMS" + std::string(10, 'A') + "ZZQ" + std::string(207, 'A') +
                                "\r\nPlums\r\n1\r\n61\r\n1\r\n");
  window->showBookPuzzle(data.root() / kPlayerBook, "Old plums", "OLDPLUMS");
  QListWidget* problems = named<QListWidget>("Problems");
  ASSERT_EQ(1, problems->count());
  EXPECT_TRUE(problems->item(0)->text().contains("blocked word ZZQ")) << problems->item(0)->text().toStdString();
  auto* model = window->preview().model();
  for (int column = 0; column < 5; ++column) {
    // Only the three cells of ZZQ in the second row are shaded. PLUMS in the top row holds the
    // blocked PLUM, but it is a listed word and stays plain.
    EXPECT_EQ(column < 3, model->data(model->index(1, column), Qt::BackgroundRole).isValid()) << column;
    EXPECT_FALSE(model->data(model->index(0, column), Qt::BackgroundRole).isValid()) << column;
  }
}

TEST_F(StudioWindowTest, ABrokenBookPuzzleIsShownWithWhatCheckFindsAndAnUnopenedOneSaysWhy) {
  open();
  const std::string header = "Lexigrid v1.0 Puzzle File\r\nCopyright 2026 Lexigrid Team\r\n";
  // The cells of the one word spell PLUMS, the record says Pears.
  data.write("PEARS.PZ",
             header + "PLUMS" + std::string(220, 'A') + "\r\nPears\r\n1\r\n61\r\n1\r\n");
  window->showBookPuzzle(data.root() / kPlayerBook, "Pears", "PEARS");
  QListWidget* problems = named<QListWidget>("Problems");
  ASSERT_EQ(1, problems->count());
  EXPECT_EQ("PEARS.PZ: record 1 \"Pears\": the letters from cell 1 to cell 61 spell \"PLUMS\", not "
            "the word either way",
            problems->item(0)->text().toStdString());

  window->showBookPuzzle(data.root() / kPlayerBook, "Gone", "GONE");
  data.write("LOCKED.PZ", header + "PLUMS" + std::string(220, 'A') + "\r\nPlums\r\n1\r\n61\r\n1\r\n");
  // Without further options this replaces the whole set of permissions, so no one keeps the right
  // to write.
  fs::permissions(data.root() / "LOCKED.PZ", fs::perms::owner_read | fs::perms::group_read);
  window->showBookPuzzle(data.root() / kPlayerBook, "Locked", "LOCKED");
  // Two messages for three puzzles: the broken one opened, and its fault went to the Problems list
  // instead.
  EXPECT_EQ(told, (std::vector<std::string>{
                      "GONE.PZ is missing",
                      "LOCKED.PZ is read-only, and the game opens only puzzle files it may write"}));
}

TEST_F(StudioWindowTest, OpenBookListsTheBooksPuzzlesAndShowsThePickedOne) {
  open();
  type("Fruit week", kTenWords);
  click("Save to book");
  const std::string letters = window->shownPuzzle()->letterLine;
  window->newPuzzle();
  BookBrowser browser(data.root() / kPlayerBook, window.get());
  QListWidget* puzzles = nullptr;
  for (QListWidget* list : browser.findChildren<QListWidget*>()) {
    if (list->accessibleName() == QStringLiteral("Puzzles")) puzzles = list;
  }
  ASSERT_NE(nullptr, puzzles);
  ASSERT_EQ(1, puzzles->count());
  EXPECT_EQ("Fruit week  (FRUITWEE.PZ)", puzzles->item(0)->text().toStdString());
  // Choosing a row is enough to show the puzzle in the window; no button has to be pressed.
  puzzles->setCurrentRow(0);
  EXPECT_EQ(letters, window->preview().letters());
  EXPECT_EQ("FRUITWEE", window->fileName().toStdString());
  // A damaged book lists nothing and says why.
  data.write("LEXIGRID.BK", "damaged\r\n");
  // A second browser is opened because the book changed after the first one had listed it.
  BookBrowser damaged(data.root() / kPlayerBook, window.get());
  bool said = false;
  for (QLabel* label : damaged.findChildren<QLabel*>()) said = said || label->text().contains("damaged");
  EXPECT_TRUE(said);
}

TEST_F(StudioWindowTest, TheClassSetPrintsEveryGridAndItsKey) {
  open();
  type("Fruit week", kTenWords);
  const std::string pdf = data.path("fruit.pdf");
  PrintChoice choice;
  choice.grids = 3;
  choice.answers = true;
  ASSERT_EQ("", SavePuzzlePdf(pdf, "Fruit week", *window->shownRequest(), *window->shownPuzzle(), choice));
  const std::string bytes = data.read("fruit.pdf");
  ASSERT_TRUE(bytes.starts_with("%PDF"));
  std::size_t pages = 0;
  // The line end in the search text keeps "/Type /Pages", the node that groups the pages, from
  // being counted as a page.
  for (std::size_t at = bytes.find("/Type /Page\n"); at != std::string::npos; at = bytes.find("/Type /Page\n", at + 1)) ++pages;
  // Three grids and an answer page for each.
  EXPECT_EQ(6u, pages);
  // An output that cannot be written is said so and nothing is left behind.
  EXPECT_NE("", SavePuzzlePdf(data.path("missing/fruit.pdf"), "Fruit week", *window->shownRequest(),
                              *window->shownPuzzle(), choice));
}

TEST_F(StudioWindowTest, ThePreviewIsATableOfLettersForScreenReaders) {
  open();
  type("Fruit week", kTenWords);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window->preview());
  ASSERT_NE(nullptr, table);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(nullptr, cells);
  EXPECT_EQ(15, cells->rowCount());
  EXPECT_EQ(15, cells->columnCount());
  const std::string& letters = window->shownPuzzle()->letterLine;
  // Letters are stored row by row, so row 2, column 4 is index 15 * 2 + 4 = 34, with rows and
  // columns counted from 0. The cell's spoken name must be that letter.
  EXPECT_EQ(QString(QChar::fromLatin1(letters[15 * 2 + 4])), cells->cellAt(2, 4)->text(QAccessible::Name));
}

}  // namespace
}  // namespace lexigrid::studio
