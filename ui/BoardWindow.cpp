// BoardWindow.cpp: the main window's start-up, message routing, closing, clock and dialogs.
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
#include "ui/SelectPuzzleDialog.h"

namespace lexigrid {

namespace {

using platform::Message;
using platform::Msg;

// The puzzle clock's tick; and the one-off timer that runs the first command once the
// window is shown.
constexpr int kClockTimerId = 1;
constexpr int kFirstCommandTimerId = 2;

struct BarButton {
  int id;
  std::string_view title;
  int x;
  std::string_view bitmapName;
};
constexpr int kBarButtonY = 0;
constexpr int kBarButtonWidth = 85;
constexpr int kBarButtonHeight = 57;
// The entries stand in the order of their command ids, which must run from kOpen to kExit without
// a gap, because DrawItemResponse() finds a button by its id less kOpen. Each x is one button
// width, 85, past the one before.
constexpr BarButton kBarButtons[] = {
    {ids::kOpen, "Open", 0, "LG_Open"},         {ids::kSave, "Save", 85, "LG_Save"},
    {ids::kRestore, "Restore", 170, "LG_Rest"}, {ids::kColor, "Color", 255, "LG_Color"},
    {ids::kFun, "Fun", 340, "LG_Fun"},          {ids::kExit, "Exit", 425, "LG_Exit"},
};

std::int16_t X16(const Message& m) { return static_cast<std::int16_t>(m.x); }
std::int16_t Y16(const Message& m) { return static_cast<std::int16_t>(m.y); }

}  // namespace

// Joins the parts that play the game to one shared state, routes the window's messages to them and
// resets that state. The child controls come later, in setupWindow(). The about box at the end is
// modal, so the constructor returns only after it has closed.
BoardWindow::BoardWindow(platform::Application& app, GameState& state)
    : platform::Window(app, "LG_BUTTON_BAR", nullptr),
      state_(state),
      announcer_(state, *this),
      painter_(state, *this),
      finder_(state, painter_, *this, *this, announcer_),
      mouse_(state, *this, *this, painter_, finder_, announcer_),
      keyboard_(state, *this, *this, *this, mouse_),
      loader_(state, *this, *this, keyboard_),
      commands_(state, painter_, loader_, *this, *this) {
  setIcon("LOGO");
  // Registers a message handler wrapped in Handle(), so that the keyboard's marks and the screen
  // reader are looked after around it. A handler registered with a bare onMessage() would miss
  // both.
  const auto route = [this](Msg msg, std::function<void(const Message&)> handler) {
    onMessage(msg, [this, handler = std::move(handler)](const Message& m) {
      Handle([&handler, &m] { handler(m); });
    });
  };
  const auto command = [this](int id, std::function<void()> handler) {
    onCommand(id, [this, handler = std::move(handler)](int) { Handle(handler); });
  };
  route(Msg::Paint, [this](const Message&) { painter_.Paint(); });
  // A mouse press drops a keyboard selection; the pointer does not move or end one.
  route(Msg::LButtonDown, [this](const Message& m) {
    keyboard_.DropKeySelection();
    mouse_.Press(X16(m), Y16(m));
  });
  route(Msg::MouseMove, [this](const Message& m) {
    if (!keyboard_.KeyAnchored()) mouse_.Move(X16(m), Y16(m));
  });
  route(Msg::LButtonUp, [this](const Message& m) {
    if (!keyboard_.KeyAnchored()) mouse_.Release(X16(m), Y16(m));
  });
  route(Msg::RButtonDown, [this](const Message&) { mouse_.RightButtonDown(); });
  route(Msg::KeyDown, [this](const Message& m) {
    // Key presses from other controls are ignored here, so the arrows move the board's cursor only
    // while the grid has the focus.
    if (m.id == ids::kBoardGrid) keyboard_.BoardKeyDown(m.code, m.keyState);
  });
  route(Msg::SetFocus, [this](const Message& m) {
    if (m.id == ids::kBoardGrid) keyboard_.BoardFocusChanged();
  });
  route(Msg::KillFocus, [this](const Message& m) {
    if (m.id == ids::kBoardGrid) keyboard_.BoardFocusChanged();
  });
  route(Msg::Timer, [this](const Message& m) {
    // Any id but the first command's counts as a clock tick, so a further timer would need its own
    // test before this line.
    if (m.id != kFirstCommandTimerId) return ClockTickResponse();
    // Stopped before the command runs: a dialog opened by the command handles messages too, and
    // another firing there would start the command a second time.
    killTimer(kFirstCommandTimerId);
    if (firstCommand_ == FirstCommand::OpenBook) return commands_.Open();
    commands_.PlayGiven();
  });
  route(Msg::DrawItem, [this](const Message& m) {
    if (m.drawItem != nullptr) DrawItemResponse(*m.drawItem);
  });
  // Registered without the command helper, which drops the notification code that
  // WordListNotification() needs.
  onCommand(ids::kWordList,
            [this](int code) { Handle([this, code] { WordListNotification(code); }); });
  // A bar button may open a dialog or redraw the board: a drag in progress ends first.
  const auto endingDrag = [this, &command](int id, void (PuzzleCommands::*run)()) {
    command(id, [this, run] {
      mouse_.EndDrag();
      (commands_.*run)();
    });
  };
  endingDrag(ids::kOpen, &PuzzleCommands::Open);
  endingDrag(ids::kSave, &PuzzleCommands::Save);
  endingDrag(ids::kRestore, &PuzzleCommands::Restore);
  endingDrag(ids::kColor, &PuzzleCommands::Color);
  endingDrag(ids::kFun, &PuzzleCommands::Fun);
  command(ids::kExit, [this] { commands_.Exit(); });

  // The stores are bound to the list boxes once these exist (setupWindow).
  state_.clockRunning = false;
  state_.puzzleActive = false;
  state_.unsavedProgress = false;
  state_.dragging = false;
  state_.startNewLine = true;
  state_.nextLine.from = Point16{};
  state_.shownLine = Line16{};
  // The colour and its index are set as a pair: the painter's NextRingColour() steps on from the
  // index and derives the next colour from it.
  state_.ringColour = Rgb(0, 255, 255);
  state_.ringColourIndex = 1;

  // Only the button objects are made here. Their Create() needs the parent's window to exist, so
  // it waits for setupWindow(). barButtons may not be longer than kBarButtons, which is read by
  // the same index.
  for (std::size_t i = 0; i < barButtons.size(); ++i) {
    const BarButton& bar = kBarButtons[i];
    barButtons[i] =
        std::make_unique<BitmapButton>(*this, bar.id, bar.title, bar.x, kBarButtonY,
                                       kBarButtonWidth, kBarButtonHeight, false, bar.bitmapName);
  }

  // Must come before setupWindow(), which places the board's grid by layout.firstCell.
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
  // Each assignment destroys the store held until now along with its texts, so a puzzle can be
  // loaded only after this step.
  state_.wordList = std::make_unique<ListBoxStore>(*this, ids::kWordList);
  state_.letterStore = std::make_unique<ListBoxStore>(*this, ids::kLetterStore);
  state_.startStore = std::make_unique<ListBoxStore>(*this, ids::kStartStore);
  state_.endStore = std::make_unique<ListBoxStore>(*this, ids::kEndStore);
  state_.directionStore = std::make_unique<ListBoxStore>(*this, ids::kDirectionStore);
  // The board's grid before the buttons: it comes after the word list in tab order.
  const Rect16& first = state_.layout.firstCell;
  createCellGrid(
      ids::kBoardGrid,
      platform::Rect{first.left, first.top, first.left + kGridWidth, first.top + kGridHeight},
      kGridRows, kGridColumns);
  setItemName(ids::kWordList, "Words");
  setItemLabel(ids::kClock, "Time");
  setAccelerator('o', ids::kOpen);
  setAccelerator('s', ids::kSave);
  setAccelerator('r', ids::kRestore);
  setAccelerator('q', ids::kExit);
  keyboard_.TellScreenReader();
  for (const std::unique_ptr<BitmapButton>& button : barButtons) button->Create();
  CentreOnScreen(*this);
  setCaption(state_.appTitle);
}

// The drag ends before the player is asked, and stays ended even when the answer keeps the window
// open.
bool BoardWindow::canClose() {
  mouse_.EndDrag();
  return commands_.ConfirmPuzzleLoss();
}

// Every routed message and command passes through here. The screen reader is told last, so that it
// hears of the state the handler left and not the one it found.
void BoardWindow::Handle(const std::function<void()>& handler) {
  keyboard_.WithoutKeyMarks(handler);
  keyboard_.TellScreenReader();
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
  // Keeps the index below inside barButtons: kOpen gives 0, and an id under it would give a
  // negative number that turns into a huge index.
  if (request.controlId < ids::kOpen || request.controlId > ids::kExit) return;
  barButtons[static_cast<std::size_t>(request.controlId - ids::kOpen)]->DrawItem(request);
}

std::int16_t BoardWindow::ShowNote(std::string_view message, std::string_view caption,
                                   unsigned beepType) {
  return ShowNoteFrom(*this, state_, message, caption, beepType);
}

// The painter takes a new context for each drawing step, so no pen or brush chosen in one step
// carries over to the next.
platform::DeviceContext BoardWindow::boardDC() { return getDC(); }

void BoardWindow::showPuzzleTitle(std::string_view title) { setItemText(ids::kPuzzleTitle, title); }

// A pending paint is handled inside this call, and Paint is routed through Handle(), so a command
// that calls this runs one Handle() within another.
void BoardWindow::updateBoard() { updateWindow(); }

void BoardWindow::capturePointer() { setCapture(); }

void BoardWindow::releasePointer() { releaseCapture(); }

// Nothing runs yet: the command is kept until the timer's message arrives. A second call before
// then replaces the first command.
void BoardWindow::BeginWith(FirstCommand command) {
  firstCommand_ = command;
  setTimer(kFirstCommandTimerId, 0);
}

// Starts the ticks only; state_.clockRunning is left to the caller. The ticks reach
// ClockTickResponse() through the Timer route.
void BoardWindow::startClock() { setTimer(kClockTimerId, kClockIntervalMs); }

void BoardWindow::stopClock() { killTimer(kClockTimerId); }

void BoardWindow::showClockText(std::string_view text) { setItemText(ids::kClock, text); }

// Returns the dialog's result unchanged. The dialog object is gone by then, so whatever else the
// caller needs of the choice has to be in state_.
int BoardWindow::RunSelectDialog(std::string_view templateName) {
  SelectPuzzleDialog dialog(*this, state_, templateName);
  return app().runModal(dialog);
}

void BoardWindow::ShowCompletion() {
  CompleteDialog dialog(*this, state_);
  app().runModal(dialog);
}

// Unlike the about box in the constructor, this one has the main window as its owner, which is on
// screen by now.
void BoardWindow::ShowMoreFun() {
  app().messageBeep(platform::kBeepDefault);
  InfoDialog moreFun(app(), "MORE_FUN", this);
  app().runModal(moreFun);
}

// Looked up by id at each call, so it can be used only once setupWindow() has created the grid.
platform::CellGrid BoardWindow::boardGrid() { return cellGrid(ids::kBoardGrid); }

// Puts the same question as closing the window does, so a drag in progress ends here too.
bool BoardWindow::AgreesToClose() { return canClose(); }

// Does not ask canClose() itself: a caller that must not lose the player's progress calls
// AgreesToClose() first.
void BoardWindow::CloseWindow() { destroy(); }

}  // namespace lexigrid
