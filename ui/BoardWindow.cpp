// BoardWindow.cpp: the main window's start-up, message map, closing, clock and dialogs.
#include "ui/BoardWindow.h"

#include <memory>
#include <string_view>

#include "model/BoardGeometry.h"
#include "model/MemoryTextStore.h"
#include "model/PuzzleClock.h"
#include "platform/Application.h"
#include "resources/ControlIds.h"
#include "ui/BitmapButton.h"
#include "ui/CentreOnScreen.h"
#include "ui/CompleteDialog.h"
#include "ui/InfoDialog.h"
#include "ui/ListBoxStore.h"
#include "ui/NoteDialog.h"

namespace lexigrid {

namespace {

using platform::Message;
using platform::Msg;

// The main window's one timer: the puzzle clock's tick.
constexpr int kClockTimerId = 1;

struct BarButton {
  int id;
  std::string_view title;
  int x;
  std::string_view bitmapName;
};
constexpr int kBarButtonY = 0;
constexpr int kBarButtonWidth = 85;
constexpr int kBarButtonHeight = 57;
constexpr BarButton kBarButtons[] = {
    {ids::kOpen, "Open", 0, "LG_Open"},         {ids::kSave, "Save", 85, "LG_Save"},
    {ids::kRestore, "Restore", 170, "LG_Rest"}, {ids::kColor, "Color", 255, "LG_Color"},
    {ids::kFun, "Fun", 340, "LG_Fun"},          {ids::kExit, "Exit", 425, "LG_Exit"},
};

constexpr std::string_view kLostWarning = "Current puzzle will be lost!";
constexpr std::string_view kWarningCaption = "WARNING";

std::int16_t X16(const Message& m) { return static_cast<std::int16_t>(m.x); }
std::int16_t Y16(const Message& m) { return static_cast<std::int16_t>(m.y); }

}  // namespace

BoardWindow::BoardWindow(platform::Application& app, GameState& state)
    : platform::Window(app, "LG_BUTTON_BAR", nullptr), state_(state) {
  setIcon("LOGO");
  onMessage(Msg::Paint, [this](const Message&) { WithoutKeyMarks([this] { PaintResponse(); }); });
  // A mouse press drops a keyboard selection; the pointer does not move or end one.
  onMessage(Msg::LButtonDown, [this](const Message& m) {
    DropKeySelection();
    Press(X16(m), Y16(m));
  });
  onMessage(Msg::MouseMove, [this](const Message& m) {
    if (!KeyAnchored()) Move(X16(m), Y16(m));
  });
  onMessage(Msg::LButtonUp, [this](const Message& m) {
    if (KeyAnchored()) return;
    WithoutKeyMarks([this, &m] { Release(X16(m), Y16(m)); });
    TellScreenReader();
  });
  onMessage(Msg::RButtonDown,
            [this](const Message&) { WithoutKeyMarks([this] { RightButtonDown(); }); });
  onMessage(Msg::KeyDown, [this](const Message& m) {
    if (m.id == ids::kBoardGrid) BoardKeyDown(m.code, m.keyState);
  });
  onMessage(Msg::SetFocus, [this](const Message& m) {
    if (m.id == ids::kBoardGrid) BoardFocusChanged();
  });
  onMessage(Msg::KillFocus, [this](const Message& m) {
    if (m.id == ids::kBoardGrid) BoardFocusChanged();
  });
  onMessage(Msg::Timer, [this](const Message&) { ClockTickResponse(); });
  onMessage(Msg::DrawItem, [this](const Message& m) {
    if (m.drawItem != nullptr) DrawItemResponse(*m.drawItem);
  });
  onCommand(ids::kWordList, [this](int code) { WordListNotification(code); });
  // A bar button may open a dialog or redraw the board: a drag in progress ends first.
  const auto endingDrag = [this](void (BoardWindow::*response)()) {
    return [this, response](int) {
      WithoutKeyMarks([this, response] {
        EndDrag();
        (this->*response)();
      });
      TellScreenReader();
    };
  };
  onCommand(ids::kOpen, endingDrag(&BoardWindow::Open));
  onCommand(ids::kSave, endingDrag(&BoardWindow::Save));
  onCommand(ids::kRestore, endingDrag(&BoardWindow::Restore));
  onCommand(ids::kColor, endingDrag(&BoardWindow::NextRingColour));
  onCommand(ids::kFun, endingDrag(&BoardWindow::Fun));
  onCommand(ids::kExit, [this](int) { Exit(); });

  // The stores are bound to the list boxes once these exist (setupWindow).
  state_.clockRunning = false;
  state_.puzzleActive = false;
  state_.unsavedProgress = false;
  state_.dragging = false;
  state_.startNewLine = true;
  state_.nextLine.from = Point16{};
  state_.shownLine = Line16{};
  state_.ringColour = Rgb(0, 255, 255);
  state_.ringColourIndex = 1;

  for (std::size_t i = 0; i < barButtons.size(); ++i) {
    const BarButton& bar = kBarButtons[i];
    barButtons[i] =
        std::make_unique<BitmapButton>(*this, bar.id, bar.title, bar.x, kBarButtonY,
                                       kBarButtonWidth, kBarButtonHeight, false, bar.bitmapName);
  }

  ChooseLayout(state_, app.screenWidth());

  // No window of the game is on screen yet, so the about box has no owner and stands alone.
  app.messageBeep(platform::kBeepDefault);
  InfoDialog about(app, "COPYRIGHT", nullptr);
  app.runModal(about);
}

BoardWindow::~BoardWindow() {
  // The list box stores die with this window; leave the state with stores that still work.
  state_.wordList = std::make_unique<MemoryTextStore>();
  state_.letterStore = std::make_unique<MemoryTextStore>();
  state_.startStore = std::make_unique<MemoryTextStore>();
  state_.endStore = std::make_unique<MemoryTextStore>();
  state_.directionStore = std::make_unique<MemoryTextStore>();
}

void BoardWindow::setupWindow() {
  state_.wordList = std::make_unique<ListBoxStore>(*this, ids::kWordList);
  state_.letterStore = std::make_unique<ListBoxStore>(*this, ids::kLetterStore);
  state_.startStore = std::make_unique<ListBoxStore>(*this, ids::kStartStore);
  state_.endStore = std::make_unique<ListBoxStore>(*this, ids::kEndStore);
  state_.directionStore = std::make_unique<ListBoxStore>(*this, ids::kDirectionStore);
  SetUpKeyboard();  // before the buttons: the board comes after the word list in tab order
  for (const std::unique_ptr<BitmapButton>& button : barButtons) button->Create();
  CentreOnScreen(*this);
  setCaption(state_.appTitle);
}

bool BoardWindow::canClose() {
  EndDrag();
  if (state_.puzzleActive && state_.unsavedProgress) {
    return ShowNote(kLostWarning, kWarningCaption, platform::kBeepQuestion) == platform::kIdOk;
  }
  return true;
}

void BoardWindow::Exit() {
  // Asked here once; destroying the window directly does not ask again.
  if (!canClose()) return;
  destroy();
}

void BoardWindow::WordListNotification(int notifyCode) {
  // Picking an entry only moves the highlight; it never marks or removes a word.
  if (notifyCode == platform::kListSelChange)
    state_.wordList->select(state_.wordList->selectedIndex());
}

void BoardWindow::ClockTickResponse() {
  const std::string& shown = ClockTick(state_);
  setItemText(ids::kClock, shown);
}

void BoardWindow::DrawItemResponse(const platform::DrawItemRequest& request) {
  if (request.controlType != platform::kControlTypeButton) return;
  if (request.controlId < ids::kOpen || request.controlId > ids::kExit) return;
  barButtons[static_cast<std::size_t>(request.controlId - ids::kOpen)]->DrawItem(request);
}

std::int16_t BoardWindow::ShowNote(std::string_view message, std::string_view caption,
                                   unsigned beepType) {
  return ShowNoteFrom(*this, state_, message, caption, beepType);
}

void BoardWindow::StopClock() { killTimer(kClockTimerId); }

void BoardWindow::StartClock() { setTimer(kClockTimerId, kClockIntervalMs); }

}  // namespace lexigrid
