// StartupTest.cpp: the about box before everything, then the main window as the player meets it.
#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <utility>

#include "model/BoardGeometry.h"
#include "tests/ui/shell/ShellTestSupport.h"
#include "ui/PuzzleApp.h"
#include "platform/WindowProbe.h"

namespace lexigrid::test {
namespace {

std::vector<QWidget*> VisibleTopLevels() {
  std::vector<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) shown.push_back(w);
  }
  return shown;
}

using StartupTest = ShellTest;

TEST_F(StartupTest, AboutBoxComesFirstAloneAfterABeep) {
  bool aboutSeen = false;
  Answer([&](platform::Window& about) {
    aboutSeen = true;
    EXPECT_EQ(about.caption(), "Lexigrid v1.0");
    EXPECT_EQ(about.parent(), nullptr);
    // Nothing of the game is on screen but the about box itself.
    EXPECT_EQ(VisibleTopLevels(), std::vector<QWidget*>{about.widget()});
    EXPECT_EQ(events, (std::vector<std::string>{"beep 0", "dialog Lexigrid v1.0"}));
    ClickButton(about, "Ok");
  });
  PuzzleApp puzzleApp(app, state);
  std::unique_ptr<BoardWindow> window = puzzleApp.InitMainWindow();
  EXPECT_TRUE(aboutSeen);
  // Start-up goes on only once the about box is closed, and the main window is not up yet.
  EXPECT_FALSE(window->isCreated());
  EXPECT_TRUE(VisibleTopLevels().empty());
  EXPECT_EQ(state.appTitle, "Lexigrid v1.0");
  EXPECT_EQ(state.bookBaseName, "LEXIGRID");
}

TEST_F(StartupTest, MainWindowIconIsTheLogoWithItsLargerDrawings) {
  Answer(Click("Ok"));
  PuzzleApp puzzleApp(app, state);
  std::unique_ptr<BoardWindow> window = puzzleApp.InitMainWindow();
  ASSERT_TRUE(window->create());
  const QIcon icon = window->widget()->windowIcon();
  // The logo, its 2x and 3x drawings, and the desktop's larger drawings.
  EXPECT_EQ(icon.availableSizes(),
            (QList<QSize>{{32, 32}, {64, 64}, {96, 96}, {48, 48}, {256, 256}}));
  for (const auto& [size, file] : {std::pair{32, ":/icons/LOGO.bmp"},
                                   {64, ":/icons/LOGO@2x.bmp"},
                                   {96, ":/icons/LOGO@3x.bmp"}}) {
    const QImage logo = QImage(QString::fromLatin1(file)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(logo.isNull()) << file;
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), logo) << file;
  }
  window->destroy();
}

// The desktop is told of the icon once the main window's first paint is on the screen, and
// then of every drawing.
TEST_F(StartupTest, TheDesktopGetsTheIconAfterTheMainWindowsFirstPaint) {
  Answer(Click("Ok"));
  PuzzleApp puzzleApp(app, state);
  std::unique_ptr<BoardWindow> window = puzzleApp.InitMainWindow();
  ASSERT_TRUE(window->create());
  window->show();
  const QWindow* desktop = window->widget()->windowHandle();
  ASSERT_NE(desktop, nullptr);
  EXPECT_TRUE(desktop->icon().availableSizes().isEmpty());
  const QList<QSize> drawings{{32, 32}, {64, 64}, {96, 96}, {48, 48}, {256, 256}};
  EXPECT_TRUE(QTest::qWaitFor([&] { return desktop->icon().availableSizes() == drawings; }));
  EXPECT_EQ(window->widget()->windowIcon().availableSizes(), drawings);
  window->destroy();
}

TEST_F(StartupTest, MainWindowShowsCentredWithItsCaptionEmptyListClockAndSixButtons) {
  Answer(Click("Ok"));
  PuzzleApp puzzleApp(app, state);
  std::unique_ptr<BoardWindow> window = puzzleApp.InitMainWindow();
  bool looked = false;
  QTimer::singleShot(0, [&] {
    looked = true;
    EXPECT_TRUE(window->widget()->isVisible());
    const platform::Rect r = window->windowRect();
    EXPECT_EQ(r.left, 512 - r.width() / 2);
    EXPECT_EQ(r.top, 384 - r.height() / 2);
    EXPECT_EQ(window->caption(), "Lexigrid v1.0");
    EXPECT_EQ(window->listBox(ids::kWordList).count(), 0);
    EXPECT_EQ(state.wordList->count(), 0);
    EXPECT_EQ(window->itemText(ids::kClock), "00:00");
    EXPECT_TRUE(window->itemVisible(ids::kWordList));
    for (int hidden = ids::kLetterStore; hidden <= ids::kDirectionStore; ++hidden)
      EXPECT_FALSE(window->itemVisible(hidden)) << hidden;

    struct Bar {
      int id;
      const char* name;
      int x;
    };
    const Bar bar[] = {{ids::kOpen, "Open", 0},         {ids::kSave, "Save", 85},
                       {ids::kRestore, "Restore", 170}, {ids::kColor, "Color", 255},
                       {ids::kFun, "Fun", 340},         {ids::kExit, "Exit", 425}};
    for (const Bar& b : bar) {
      QWidget* button = platform::ItemWidget(*window, b.id);
      ASSERT_NE(button, nullptr) << b.name;
      EXPECT_EQ(button->accessibleName(), QString(b.name)) << b.name;
      EXPECT_TRUE(button->isVisible()) << b.name;
      EXPECT_EQ(window->itemRect(b.id), (platform::Rect{b.x, 0, b.x + 85, 57})) << b.name;
    }
    window->requestClose();
  });
  EXPECT_EQ(app.run(*window), 0);
  EXPECT_TRUE(looked);
  EXPECT_FALSE(window->isCreated());
}

TEST_F(StartupTest, ConstructionSetsTheStartingStateWhateverItHeld) {
  state.clockRunning = true;
  state.puzzleActive = true;
  state.unsavedProgress = true;
  state.dragging = true;
  state.startNewLine = false;
  state.nextLine.from = Point16{5, 6};
  state.shownLine = Line16{{1, 2}, {3, 4}};
  state.ringColour = Rgb(1, 2, 3);
  state.ringColourIndex = 7;
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  EXPECT_FALSE(state.clockRunning);
  EXPECT_FALSE(state.puzzleActive);
  EXPECT_FALSE(state.unsavedProgress);
  EXPECT_FALSE(state.dragging);
  EXPECT_TRUE(state.startNewLine);
  EXPECT_EQ(state.nextLine.from, Point16{});
  EXPECT_EQ(state.shownLine, Line16{});
  EXPECT_EQ(state.ringColour, Rgb(0, 255, 255));
  EXPECT_EQ(state.ringColourIndex, 1);
  EXPECT_EQ(state.layout, LayoutForScreenWidth(1024));
}

TEST_F(StartupTest, StoresAreTheWindowsListBoxes) {
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  struct Bound {
    std::unique_ptr<TextStore> GameState::*store;
    int id;
  };
  const Bound bound[] = {{&GameState::wordList, ids::kWordList},
                         {&GameState::letterStore, ids::kLetterStore},
                         {&GameState::startStore, ids::kStartStore},
                         {&GameState::endStore, ids::kEndStore},
                         {&GameState::directionStore, ids::kDirectionStore}};
  for (const Bound& b : bound) {
    (state.*b.store)->append("X");
    EXPECT_EQ(window->listBox(b.id).count(), 1) << b.id;
    EXPECT_EQ(window->listBox(b.id).text(0), "X") << b.id;
  }
  // Once the window is gone the state holds working stores of its own again.
  window.reset();
  state.wordList->append("after");
  EXPECT_EQ(state.wordList->count(), 1);
}

// The dialog scale must put the board layout the screen gets inside the board frame
// (control ids::kBoardFrame), and the whole window must fit on the screen.
TEST_F(StartupTest, BoardLiesInsideItsFrameAndTheWindowFitsTheScreen) {
  struct Screen {
    int width, height;
  };
  const Screen screens[] = {{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}};
  for (const Screen& s : screens) {
    app.overrideScreenSize(s.width, s.height);
    std::unique_ptr<BoardWindow> window = MakeMainWindow();
    const platform::Rect frame = window->itemRect(ids::kBoardFrame);
    const Rect16& board = state.layout.boardFrame;
    EXPECT_NE(board, Rect16{}) << s.width;
    EXPECT_LE(frame.left, board.left) << s.width;
    EXPECT_LE(frame.top, board.top) << s.width;
    EXPECT_GE(frame.right, board.right) << s.width;
    EXPECT_GE(frame.bottom, board.bottom) << s.width;
    // The client area holds the frame, the window fits and is centred within the screen.
    EXPECT_GE(window->clientWidth(), frame.right) << s.width;
    EXPECT_GE(window->clientHeight(), frame.bottom) << s.width;
    const platform::Rect r = window->windowRect();
    EXPECT_GE(r.left, 0) << s.width;
    EXPECT_GE(r.top, 0) << s.width;
    EXPECT_LE(r.right, s.width) << s.width;
    EXPECT_LE(r.bottom, s.height) << s.width;
  }
}

// A screen too small for the smallest layout (1024 x 768 at scale 2 is 512 x 384): the
// window's frame goes to the screen's top-left corner, never off it.
TEST_F(StartupTest, AWindowTooBigForTheScreenKeepsItsTopLeftCornerOnIt) {
  app.overrideScreenSize(512, 384);
  std::unique_ptr<BoardWindow> window = MakeMainWindow();
  window->show();
  const platform::Rect r = window->windowRect();
  ASSERT_GT(r.width(), 512);
  EXPECT_GE(r.left, 0);
  EXPECT_GE(r.top, 0);
  // The frame's corner, not the client area's, is at (0, 0): only the frame lies above and
  // left of the client area.
  const QRect frame = window->widget()->frameGeometry();
  EXPECT_EQ(frame.topLeft(), QPoint(0, 0));
}

TEST(DialogBaseUnitsTest, FollowTheBoardLayoutOfTheScreenWidth) {
  struct Case {
    int width;
    DialogBaseUnits units;
  };
  const Case cases[] = {{640, {8, 16}},   {800, {8, 16}},   {1023, {8, 16}},  {1024, {10, 20}},
                        {1280, {10, 20}}, {1366, {10, 20}}, {1920, {10, 20}}, {3840, {10, 20}}};
  for (const Case& c : cases) {
    const DialogBaseUnits u = DialogBaseUnitsFor(c.width);
    EXPECT_EQ(u.x, c.units.x) << c.width;
    EXPECT_EQ(u.y, c.units.y) << c.width;
  }
}

}  // namespace
}  // namespace lexigrid::test
