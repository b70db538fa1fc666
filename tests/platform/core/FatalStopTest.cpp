// FatalStopTest.cpp: a FatalError raised anywhere in the game's handlers ends in the fatal
// stop, caught where the platform runs them; the stop's box, and the exit with the error number.
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "PlatformFixture.h"
#include "model/FatalError.h"
#include "platform/Messages.h"
#include "platform/WindowProbe.h"

namespace platform_test {
namespace {

// Raises FatalError inside handlers, set-up and the close query, and checks that the platform
// catches it and passes its number and text to the fatal stop. A hook replaces the real stop: one
// version throws so that a test can go on, another prints and exits inside a death test. The last
// test sets no hook and inspects the message box itself.
constexpr ControlTemplate kControls[] = {
    {ControlKind::PushButton, 302, "Save", 10, 10, 40, 14, kButton},
};
constexpr DialogTemplate kMain{"MAIN", "Main", 0, 0, 100, 60, kMainStyle, "", kControls};

// What the test's fatal hook throws instead of ending the process.
struct Stopped {
  int code;
  // An owned copy, because the hook receives only a view that need not outlive the call.
  std::string text;
};

class FatalStopTest : public PlatformTest {
 protected:
  FatalStopTest() { registerTemplate(kMain); }

  // Throwing from the hook unwinds out of the platform code to the test that triggered the error,
  // so many cases can run in one process.
  void stopByThrowing() {
    app.setFatalHook([](int code, std::string_view text) {
      throw Stopped{code, std::string(text)};
    });
  }
  // In a death test: says what the stop was given, then ends as the real stop would.
  void stopByExiting() {
    app.setFatalHook([](int code, std::string_view text) {
      // A string_view need not end in a zero byte, so the length is passed with the text.
      std::fprintf(stderr, "fatal stop %d: %.*s\n", code, static_cast<int>(text.size()),
                   text.data());
      std::fflush(stderr);
      // _Exit runs no destructors or exit handlers, so the process ends at once with the code, and
      // the output has to be flushed before it.
      std::_Exit(code);
    });
  }
};

TEST_F(FatalStopTest, AFileErrorInAnyHandlerOrHookReachesTheStop) {
  struct Case {
    const char* where;
    std::function<void(TestWindow&)> arrange;
    std::function<void(TestWindow&)> trigger;
  };
  // The handlers below capture this by reference; it lives until the test ends, longer than the
  // windows of the loop.
  const auto raise101 = [] { throw lexigrid::FatalError(101, "Runtime error 101 at 0001:02A4."); };
  // clang-format off
  const Case cases[] = {
      {"command handler", [&](TestWindow& w) { ASSERT_TRUE(w.create()); w.onCommand(302, [&](int) { raise101(); }); },
       [](TestWindow& w) {
         Message m;
         m.msg = Msg::Command;
         m.id = 302;
         platform::Dispatch(w, m);
       }},
      {"message handler", [&](TestWindow& w) { ASSERT_TRUE(w.create()); w.onMessage(Msg::Timer, [&](const Message&) { raise101(); }); },
       [](TestWindow& w) {
         Message m;
         m.msg = Msg::Timer;
         m.id = 1;
         platform::Dispatch(w, m);
       }},
      {"set-up", [&](TestWindow& w) { w.setup = [&](TestWindow&) { raise101(); }; },
       [](TestWindow& w) { w.create(); }},
      {"close query", [&](TestWindow& w) { ASSERT_TRUE(w.create()); w.closeQuery = [&]() -> bool { raise101(); return true; }; },
       [](TestWindow& w) { w.requestClose(); }},
  };
  // clang-format on
  stopByThrowing();
  for (const Case& c : cases) {
    TestWindow window(app, "MAIN");
    // Kept outside the try block, so an error raised while arranging is not mistaken for the
    // triggered one. The set-up case creates its window only in the trigger, as creation is what
    // raises there.
    c.arrange(window);
    try {
      c.trigger(window);
      // Reached only when the trigger returned normally, which means the error was swallowed or
      // never raised.
      ADD_FAILURE() << c.where << ": no fatal stop";
    } catch (const Stopped& s) {
      EXPECT_EQ(101, s.code) << c.where;
      EXPECT_EQ("Runtime error 101 at 0001:02A4.", s.text) << c.where;
    }
  }
}

TEST_F(FatalStopTest, AFileErrorDuringAClickEndsTheProgramWithItsNumber) {
  // The statement runs in a child process, whose exit code and error output are compared. If the
  // click returned, the child would exit with 0 and fail the check.
  EXPECT_EXIT(
      {
        stopByExiting();
        TestWindow window(app, "MAIN");
        window.onCommand(
            302, [](int) { throw lexigrid::FatalError(5, "Runtime error 5 at 0002:0010."); });
        showAndActivate(window);
        QTest::mouseClick(platform::ItemWidget(window, 302), Qt::LeftButton);
        std::fprintf(stderr, "the click came back\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(5), "fatal stop 5: Runtime error 5 at 0002:0010\\.");
}

TEST_F(FatalStopTest, AFileErrorInATimerOfTheRunningLoopEndsTheProgram) {
  // Here the error starts in a timer handler called from the loop of run(), so nothing in the
  // test's own calls could catch it first.
  EXPECT_EXIT(
      {
        stopByExiting();
        TestWindow window(app, "MAIN");
        window.setup = [](TestWindow& w) {
          w.onMessage(Msg::Timer, [](const Message&) {
            throw lexigrid::FatalError(106, "Runtime error 106 at 0001:0033.");
          });
          w.setTimer(1, 1);
        };
        app.run(window);
        std::exit(0);
      },
      ::testing::ExitedWithCode(106), "fatal stop 106: Runtime error 106 at 0001:0033\\.");
}

TEST_F(FatalStopTest, WithoutAHookTheStopShowsASystemModalStopBoxThenExits) {
  EXPECT_EXIT(
      {
        QTimer::singleShot(0, [] {
          // This runs inside the box's own event loop. It must be queued before fatalStop, which
          // does not come back while the box is open.
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          if (!box) {
            std::fprintf(stderr, "no box\n");
            // 99 differs from the expected 101, so a missing box fails the test instead of passing
            // as a normal stop.
            std::_Exit(99);
          }
          // Qt numbers the critical icon 3 and application modality 2, the values the pattern
          // below expects.
          std::fprintf(stderr, "box icon %d modality %d caption [%s] text [%s]\n",
                       static_cast<int>(box->icon()), static_cast<int>(box->windowModality()),
                       box->windowTitle().toUtf8().constData(), box->text().toUtf8().constData());
          // Closing the box lets fatalStop go on to exit with 101; without it the child would wait
          // for a user.
          box->accept();
        });
        app.fatalStop(101, "Runtime error 101 at 0001:02A4.");
      },
      ::testing::ExitedWithCode(101),
      "box icon 3 modality 2 caption \\[Error\\] text \\[Runtime error 101 at 0001:02A4\\.\\]");
}

}  // namespace
}  // namespace platform_test
