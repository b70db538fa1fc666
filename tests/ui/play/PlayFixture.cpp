// PlayFixture.cpp: the main window under test, its temp folder, and the answers to its dialogs.
#include "tests/ui/play/PlayFixture.h"

#include <filesystem>

#include "files/MakerLine.h"
#include "model/BoardGeometry.h"
#include "platform/DeviceContext.h"
#include "platform/Messages.h"
#include "ui/PuzzleApp.h"
#include "platform/WindowProbe.h"

namespace lexigrid::playtest {
namespace {

// Null until SetTestApp runs. TestApp dereferences it unchecked, so it must be set before the
// first fixture's SetUp.
platform::Application* gApp = nullptr;

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

platform::Application& TestApp() { return *gApp; }
void SetTestApp(platform::Application* app) { gApp = app; }

// Rows of 15 letters, top to bottom.
const std::string_view kFirstGrid =
    "GNUQWERTYUIOPAS"
    "DFGHJKLZXCVBNMQ"
    "WERTYUIOPASDFGH"
    "JKLZXCVBNMQWERT"
    "YUIOPASDFGHJKLZ"
    "XCVBNMQWERTYUIO"
    "PASDFGHJKLZXCVB"
    "NMQWERTYUIOPASD"
    "FGHJKLZXCVBNMQW"
    "ERTYUIOPASDFGHJ"
    "KLZXCVBNMQWERTY"
    "UIOPASDFGHJKLZX"
    "CVBNMQWERTYUIOP"
    "ASDFGHJKLZXCVBN"
    "MQWERTYUIOPASDF";
// Each record is four lines: word, first cell, last cell, direction. File cells count from 1 down
// each column of 15, so column 2, row 0 is 2 * 15 + 0 + 1 = 31.
const std::string_view kFirstWords = "GNU\r\n1\r\n31\r\n1\r\n";

const std::string_view kSecondGrid =
    "CATSMPLKJHGFQWE"
    "RTYUIOPASDFGHJK"
    "LZXCVDBNMQWERTY"
    "UIOPAOSDFGHJKLZ"
    "XCVBNGMQWERTYUI"
    "OPASDSFGHJKLZXC"
    "VBNMQWAERTYUIOP"
    "ASDFGHJNKLZXCVB"
    "NMQWERTYTUIOPAS"
    "DFGHJKLZXCVBNMQ"
    "WERTYUIOPASDFGH"
    "JKLZXCVBNMQWERT"
    "YUIOPASDFGHJKLZ"
    "XCVBNMQWERTYUIO"
    "PASDFGHJKLZXCVB";
// In play the same cells count from 300: file cells 1 and 46 of CATS become 300 and 345, and 78
// and 81 of DOGS become 377 and 380.
const std::string_view kSecondWords =
    "CATS\r\n1\r\n46\r\n1\r\n"
    "DOGS\r\n78\r\n81\r\n3\r\n"
    "ANT\r\n97\r\n129\r\n2\r\n";

// The id is captured by value because the answer runs later, when the dialog shows. Ids other than
// the platform's Ok and Cancel end the dialog directly, with no Command message sent to it.
DialogAnswer EndWith(int id) {
  return [id](platform::Window& dialog) {
    if (id == platform::kIdOk || id == platform::kIdCancel) {
      // As the player's click on the button would.
      platform::Dispatch(dialog, platform::Message{.msg = platform::Msg::Command, .id = id});
    } else {
      dialog.endDialog(id);
    }
  };
}

DialogAnswer PickRowThenEnd(int row, int id) {
  return [row, id](platform::Window& dialog) {
    dialog.listBox(ids::kTitleList).select(row);
    // The selection change is sent as its own message, ahead of the one that ends the dialog.
    platform::Dispatch(dialog, platform::Message{.msg = platform::Msg::Command,
                                                 .id = ids::kTitleList,
                                                 .code = platform::kListSelChange});
    EndWith(id)(dialog);
  };
}

void WriteFile(const std::string& name, std::string_view bytes) {
  testsupport::WriteBytes(name, bytes);
}

std::string ReadFile(const std::string& name) { return testsupport::ReadBytesOrEmpty(name); }

bool FileExists(const std::string& name) { return std::filesystem::exists(name); }

// The grid goes in as one line, without breaks between rows. Nothing is added after wordRecords,
// so each record must bring its own CR LF; an empty string gives a puzzle without words.
std::string PuzzleFileText(std::string_view grid, std::string_view wordRecords) {
  std::string text;
  text.append(kPuzzleFileHeader).append(kCrLf);
  text.append(kMakerLine).append(kCrLf);
  text.append(grid).append(kCrLf);
  text.append(wordRecords);
  return text;
}

// Entries are pairs of lines, title then file name without extension. An empty string leaves a
// book with headers only.
std::string BookFileText(std::string_view entries) {
  std::string text;
  text.append(kBookFileHeader).append(kCrLf);
  text.append(kMakerLine).append(kCrLf);
  text.append(entries);
  return text;
}

void WriteTwoPuzzleBook() {
  WriteFile("LEXIGRID.BK", BookFileText("Small Start\r\nFIRST\r\nPets\r\nSECOND\r\n"));
  WriteFile("FIRST.PZ", PuzzleFileText(kFirstGrid, kFirstWords));
  WriteFile("SECOND.PZ", PuzzleFileText(kSecondGrid, kSecondWords));
}

// The hooks must be in place before OpenFreshWindow, which already shows the about box. They
// capture this, so TearDown has to clear them.
void PlayTest::SetUp() {
  folder_.emplace("play");
  current_.emplace(folder_->root());
  TestApp().setModalHook([this](platform::Window& dialog) { OnDialog(dialog); });
  TestApp().setBeepHook([this](unsigned type) { log_.push_back("beep " + std::to_string(type)); });
  OpenFreshWindow();
}

void PlayTest::TearDown() {
  CloseWindow();
  EXPECT_TRUE(AllAnswered()) << "answers left for dialogs that were never shown";
  TestApp().setModalHook({});
  TestApp().setBeepHook({});
  current_.reset();
  folder_.reset();
}

// Files in the temp folder survive, so a test can play a "next run" on what it saved. Answers
// still queued survive too and would be used before the one for the about box.
void PlayTest::OpenFreshWindow() {
  CloseWindow();
  state = std::make_unique<GameState>();
  // The first board layout, whatever the machine's screen.
  TestApp().overrideScreenSize(800, 600);
  PuzzleApp puzzleApp(TestApp(), *state);
  Answer(EndWith(platform::kIdOk));  // the about box
  window = puzzleApp.InitMainWindow();
  ASSERT_TRUE(window->create());
  window->show();
  ClearLog();
  dialogs_.clear();
}

// The window goes before the state it was built on. Null members are fine here, as on the first
// call from SetUp.
void PlayTest::CloseWindow() {
  if (window) window->destroy();
  window.reset();
  state.reset();
}

void PlayTest::OnDialog(platform::Window& dialog) {
  ShownDialog shown{dialog.caption(),
                    dialog.hasItem(ids::kNoteText) ? dialog.itemText(ids::kNoteText) : ""};
  // Logged before it is answered, because an answer may open further dialogs (Delete asks for
  // confirmation) and the log must keep the order of showing.
  log_.push_back("dialog " + shown.caption + (shown.text.empty() ? "" : ": " + shown.text));
  dialogs_.push_back(shown);
  answers_.answer(dialog, log_.back());
}

void PlayTest::Command(int id) {
  platform::Dispatch(*window, platform::Message{.msg = platform::Msg::Command, .id = id});
}

void PlayTest::Press(int x, int y) {
  platform::Dispatch(*window, platform::Message{.msg = platform::Msg::LButtonDown, .x = x, .y = y});
}

void PlayTest::MoveTo(int x, int y) {
  platform::Dispatch(*window, platform::Message{.msg = platform::Msg::MouseMove, .x = x, .y = y});
}

void PlayTest::ReleaseAt(int x, int y) {
  platform::Dispatch(*window, platform::Message{.msg = platform::Msg::LButtonUp, .x = x, .y = y});
}

platform::Point PlayTest::CellCentre(int column, int row) const {
  std::int16_t x = 0;
  std::int16_t y = 0;
  // Ids run down the columns: column 3, row 0 is 300 + 3 * 15 + 0 = 345.
  CellOrigin(state->layout, static_cast<CellId>(kFirstCellId + column * kGridRows + row), x, y);
  return {x + kCellWidth / 2, y + kCellHeight / 2};
}

void PlayTest::DragCells(int fromColumn, int fromRow, int toColumn, int toRow) {
  const platform::Point from = CellCentre(fromColumn, fromRow);
  const platform::Point to = CellCentre(toColumn, toRow);
  Press(from.x, from.y);
  MoveTo(to.x, to.y);
  ReleaseAt(to.x, to.y);
}

platform::Colour PlayTest::Pixel(int x, int y) { return window->getDC().pixel(x, y); }

// Row by row, right and bottom excluded: the pixel (x, y) is at index (y - top) * width + (x -
// left).
std::vector<platform::Colour> PlayTest::Pixels(const platform::Rect& area) {
  platform::DeviceContext dc = window->getDC();
  std::vector<platform::Colour> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(dc.pixel(x, y));
  }
  return pixels;
}

platform::Rect PlayTest::BoardFrame() const {
  const Rect16& f = state->layout.boardFrame;
  return {f.left, f.top, f.right, f.bottom};
}

void PlayTest::OpenPuzzle(int row) {
  // Queued first, since the dialog is shown and answered while Command runs. With unsaved
  // progress, the loss warning would take this answer instead.
  Answer(PickRowThenEnd(row, platform::kIdOk));
  Command(ids::kOpen);
}

}  // namespace lexigrid::playtest
