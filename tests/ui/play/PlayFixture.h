// PlayFixture.h: a fresh main window in a fresh temp folder, with every dialog and beep answered
// or recorded by the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Geometry.h"
#include "platform/Window.h"
#include "resources/ControlIds.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/StoreEntries.h"
#include "tests/support/TempFolder.h"
#include "ui/BoardWindow.h"

namespace lexigrid::playtest {

// The one application of the test binary (made by main.cpp).
platform::Application& TestApp();
void SetTestApp(platform::Application* app);

// What a dialog shows, and how the test answers it.
struct ShownDialog {
  std::string caption;
  std::string text;  // control 500 where the dialog has one
};
using DialogAnswer = testsupport::DialogAnswer;

// Answers that end a dialog with an id, optionally after looking at it.
DialogAnswer EndWith(int id);
// Picks row in the selection dialog as the player's click would, then ends it with id.
DialogAnswer PickRowThenEnd(int row, int id);

// A file of this folder with exactly these bytes.
void WriteFile(const std::string& name, std::string_view bytes);
std::string ReadFile(const std::string& name);
bool FileExists(const std::string& name);

// A puzzle file and a book file with the game's headers and CR LF line ends.
std::string PuzzleFileText(std::string_view grid, std::string_view wordRecords);
std::string BookFileText(std::string_view entries);

// The entries of a store, read as the game reads them (through the selection).
using test::Entries;

class PlayTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // A new game state and main window (the about box answered), created and shown.
  void OpenFreshWindow();
  void CloseWindow();

  // The next dialogs to be shown are answered in this order. A dialog with no answer left
  // fails the test and is cancelled.
  void Answer(DialogAnswer answer) { answers_.push(std::move(answer)); }
  bool AllAnswered() const { return answers_.empty(); }
  // Every dialog and beep since the last ClearLog, in order: "beep 0", "dialog WARNING: ...".
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // The dialogs alone, as shown.
  const std::vector<ShownDialog>& Dialogs() const { return dialogs_; }

  void Command(int id);
  void Press(int x, int y);
  void MoveTo(int x, int y);
  void ReleaseAt(int x, int y);
  // Press, one move and release, on the centres of two cells given as (column, row).
  void DragCells(int fromColumn, int fromRow, int toColumn, int toRow);
  platform::Point CellCentre(int column, int row) const;

  platform::Colour Pixel(int x, int y);
  std::vector<platform::Colour> Pixels(const platform::Rect& area);
  platform::Rect BoardFrame() const;

  // Open on the book LEXIGRID.BK, picking row (no progress to lose).
  void OpenPuzzle(int row);

  std::unique_ptr<GameState> state;
  std::unique_ptr<BoardWindow> window;

 private:
  void OnDialog(platform::Window& dialog);

  std::optional<testsupport::TempFolder> folder_;
  std::optional<testsupport::CurrentFolder> current_;
  testsupport::ModalAnswers answers_;
  std::vector<std::string> log_;
  std::vector<ShownDialog> dialogs_;
};

// The first puzzle of the fixture book: one word, GNU, along row 0 from column 0 to 2.
// The second: CATS along row 1 from column 0 to 3 (cells 2 and 47, direction 1), DOGS down
// column 5 from row 2 to 5 (cells 78 and 81, direction 3) and ANT on the diagonal from (6, 6)
// to (8, 8) (cells 97 and 129, direction 2).
extern const std::string_view kFirstGrid;
extern const std::string_view kFirstWords;
extern const std::string_view kSecondGrid;
extern const std::string_view kSecondWords;
// Writes LEXIGRID.BK listing "Small Start" (FIRST) and "Pets" (SECOND), and both puzzle files.
void WriteTwoPuzzleBook();

}  // namespace lexigrid::playtest
