// ShellTestSupport.cpp: answering the game's dialogs with real clicks and keys.
#include "tests/ui/shell/ShellTestSupport.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include "ui/PuzzleApp.h"

namespace lexigrid::test {

// Matches the visible text or the accessible name, so a button without a text can be found too.
// The first match is clicked.
void ClickButton(platform::Window& dialog, std::string_view text) {
  const QString wanted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (QAbstractButton* button : dialog.widget()->findChildren<QAbstractButton*>()) {
    if (button->text() == wanted || button->accessibleName() == wanted) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no button \"" << text << "\" in the dialog \"" << dialog.caption() << "\"";
  // Ends the dialog even though the test has failed, or its modal loop would wait forever.
  dialog.endDialog(platform::kIdCancel);
}

void PressEscape(platform::Window& dialog) { QTest::keyClick(dialog.widget(), Qt::Key_Escape); }

// The text is copied into the answer, which runs later, when the view's characters may be gone.
DialogAnswer Click(std::string_view text) {
  return [label = std::string(text)](platform::Window& dialog) { ClickButton(dialog, label); };
}

void ShellTest::SetUp() {
  app.overrideScreenSize(1024, 768);
  app.setBeepHook([this](unsigned type) { events.push_back("beep " + std::to_string(type)); });
  // The entry is logged before the answer runs, so an answer can already find its own dialog in
  // events.
  app.setModalHook([this](platform::Window& dialog) {
    std::string entry = "dialog " + dialog.caption();
    if (dialog.hasItem(ids::kNoteText)) entry += ": " + dialog.itemText(ids::kNoteText);
    events.push_back(entry);
    answers_.answer(dialog, entry);
  });
}

void ShellTest::TearDown() {
  // Later tests must never hang on a dialog nobody answers.
  app.setModalHook([](platform::Window& dialog) { dialog.endDialog(platform::kIdCancel); });
  // Both hooks set in SetUp capture this fixture, so they must be replaced before it is destroyed.
  app.setBeepHook([](unsigned) {});
  app.overrideScreenSize(0, 0);
}

std::unique_ptr<BoardWindow> ShellTest::MakeMainWindow() {
  // Must be queued first, because InitMainWindow opens the about box and does not return until it
  // is closed.
  Answer(Click("Ok"));
  PuzzleApp puzzleApp(app, state);
  std::unique_ptr<BoardWindow> window = puzzleApp.InitMainWindow();
  EXPECT_TRUE(window->create());
  window->show();
  return window;
}

}  // namespace lexigrid::test
