// ShellTestSupport.h: the one test application and a fixture that answers the game's dialogs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "resources/ControlIds.h"
#include "tests/support/ModalAnswers.h"
#include "ui/BoardWindow.h"

namespace lexigrid::test {

// Made once by main.cpp, with the game's templates registered.
platform::Application& TestApp();

// What a test does with one modal dialog once it is on screen.
using DialogAnswer = testsupport::DialogAnswer;

// Real input: a click on the dialog's push button with this text, or the Escape key.
void ClickButton(platform::Window& dialog, std::string_view text);
void PressEscape(platform::Window& dialog);
// The answer that clicks "Ok" or "Cancel".
DialogAnswer Click(std::string_view text);

// Every test gets a fresh state, a 1024 x 768 screen, and a log of beeps and dialogs:
// "beep <type>" and "dialog <caption>: <text of control 500, if any>". Each modal dialog
// takes the next queued answer; with none left it is logged as unexpected and cancelled.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Answer(DialogAnswer answer) { answers_.push(std::move(answer)); }
  int pendingAnswers() const { return static_cast<int>(answers_.pending()); }

  // The main window as start-up makes it: the about box answered with "Ok", then the window
  // created on screen (centred, captioned) and shown.
  std::unique_ptr<BoardWindow> MakeMainWindow();

  platform::Application& app = TestApp();
  GameState state;
  std::vector<std::string> events;

 private:
  testsupport::ModalAnswers answers_;
};

}  // namespace lexigrid::test
