// PlatformFixture.h: a fresh application per test, a window type whose hooks a test sets, and
// a queue of answers for the modal dialogs a test runs.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/DialogTemplate.h"
#include "platform/Window.h"
#include "tests/support/ModalAnswers.h"

namespace platform_test {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Message;
using platform::Msg;
namespace style = platform::style;

inline constexpr std::uint32_t kDialogStyle =
    style::kPopup | style::kCaption | style::kModalFrame | style::kSystemModal;
inline constexpr std::uint32_t kMainStyle =
    style::kPopup | style::kCaption | style::kSysMenu | style::kMinimizeBox | style::kModalFrame;
inline constexpr std::uint32_t kShown = style::kVisible;
inline constexpr std::uint32_t kButton = style::kVisible | style::kTabStop;

// A window whose set-up and close query are the test's.
class TestWindow : public platform::Window {
 public:
  using Window::Window;
  std::function<void(TestWindow&)> setup;
  std::function<bool()> closeQuery;
  int closeQueries = 0;

  void setupWindow() override {
    if (setup) setup(*this);
  }
  bool canClose() override {
    ++closeQueries;
    return closeQuery ? closeQuery() : true;
  }
};

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() : app(argc_, argv_, "Lexigrid test") {
    app.setModalHook([this](platform::Window& dialog) {
      ++dialogsShown;
      answers.answer(dialog, dialog.caption());
    });
  }

  void registerTemplate(const DialogTemplate& t) { app.registerTemplates(std::span(&t, 1)); }

  // Creates and shows window, and waits until it is on the (offscreen) screen and active.
  static void showAndActivate(platform::Window& window) {
    ASSERT_TRUE(window.create());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()));
    window.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
  }

  static QWindow* windowOf(const platform::Window& window) {
    return window.widget()->windowHandle();
  }

  static constexpr int kUnanswered = -99;

  inline static int argc_ = 1;
  inline static char arg0_[] = "platform_core_tests";
  inline static char* argv_[] = {arg0_, nullptr};

  platform::Application app;
  // Each modal dialog shown takes the first answer and runs it inside its own loop; one with
  // none left ends with kUnanswered.
  lexigrid::testsupport::ModalAnswers answers{kUnanswered};
  int dialogsShown = 0;
};

// Records the messages a window receives, in order.
struct MessageLog {
  std::vector<Message> messages;
  void listen(platform::Window& window, std::initializer_list<Msg> kinds) {
    for (Msg kind : kinds)
      window.onMessage(kind, [this](const Message& m) { messages.push_back(m); });
  }
};

}  // namespace platform_test
