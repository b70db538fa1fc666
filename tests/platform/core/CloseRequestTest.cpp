// CloseRequestTest.cpp: close requests on a window that is not modal: the close query, Escape as
// Cancel, Ok and Cancel without handlers, the end of the message loop and the session's query.
#include <QKeyEvent>

#include "PlatformFixture.h"
#include "platform/Messages.h"
#include "platform/WindowProbe.h"

namespace platform_test {
namespace {

// Sends close requests to a main window built from a small template with a list box and an Exit
// button. A request first asks the window's closeQuery, and only a true answer destroys the
// window; destroy() skips the question. A handler for Cancel takes the place of the close that
// Escape would otherwise cause. The later tests run the message loop, where a timer acts from
// inside because run() returns only after the window is gone.
constexpr ControlTemplate kMainControls[] = {
    {ControlKind::ListBox, 105, "", 12, 48, 69, 100, kShown | style::kTabStop | style::kBorder},
    {ControlKind::PushButton, 306, "Exit", 100, 10, 40, 14, kButton},
};
constexpr DialogTemplate kMain{"MAIN", "Main", 0, 0, 200, 160, kMainStyle, "", kMainControls};

class CloseRequestTest : public PlatformTest {
 protected:
  // Windows find their template by name, so it has to be registered before a test creates one.
  CloseRequestTest() { registerTemplate(kMain); }
};

// Dispatches the command straight to the window, so an id such as 1 or 2 can be sent although no
// control in the template has it.
void Command(platform::Window& w, int id) {
  Message m;
  m.msg = Msg::Command;
  m.id = id;
  platform::Dispatch(w, m);
}

TEST_F(CloseRequestTest, EveryCloseRequestAsksTheCloseQueryFirst) {
  struct Case {
    const char* name;
    std::function<void(platform::Window&)> request;
  };
  const Case cases[] = {
      {"requestClose", [](platform::Window& w) { w.requestClose(); }},
      {"close box", [](platform::Window& w) { w.widget()->close(); }},
      {"Escape in the list",
       [](platform::Window& w) { QTest::keyClick(platform::ItemWidget(w, 105), Qt::Key_Escape); }},
      {"Escape on the window",
       [](platform::Window& w) { QTest::keyClick(w.widget(), Qt::Key_Escape); }},
      {"command 1 without a handler", [](platform::Window& w) { Command(w, 1); }},
      {"command 2 without a handler", [](platform::Window& w) { Command(w, 2); }},
  };
  for (const Case& c : cases) {
    for (const bool allow : {false, true}) {
      // A new window for each round, since an allowed request destroys it and closeQueries must
      // start from zero.
      TestWindow window(app, "MAIN");
      window.closeQuery = [allow] { return allow; };
      showAndActivate(window);
      c.request(window);
      EXPECT_EQ(1, window.closeQueries) << c.name;
      // The window survives exactly when the query refused.
      EXPECT_EQ(!allow, window.isCreated()) << c.name << (allow ? ", allowed" : ", refused");
    }
  }
}

TEST_F(CloseRequestTest, EscapeSendsCancelToItsHandler) {
  TestWindow window(app, "MAIN");
  std::vector<int> codes;
  window.onCommand(platform::kIdCancel, [&](int code) { codes.push_back(code); });
  showAndActivate(window);
  QTest::keyClick(platform::ItemWidget(window, 105), Qt::Key_Escape);
  // The handler runs once with code 0, and the window stays because closing is then left to the
  // handler.
  EXPECT_EQ(std::vector<int>{0}, codes);
  EXPECT_TRUE(window.isCreated());
  EXPECT_EQ(0, window.closeQueries);
}

TEST_F(CloseRequestTest, OtherCommandsWithoutHandlersAreIgnored) {
  TestWindow window(app, "MAIN");
  showAndActivate(window);
  Command(window, 306);
  QTest::keyClick(platform::ItemWidget(window, 105), Qt::Key_Return);  // Enter is no command here
  EXPECT_TRUE(window.isCreated());
  EXPECT_EQ(0, window.closeQueries);
}

TEST_F(CloseRequestTest, RunEndsWhenTheMainWindowIsDestroyed) {
  TestWindow window(app, "MAIN");
  int ticks = 0;
  // run() creates the window itself, so handlers and the timer are attached in the set-up that
  // creation calls.
  window.setup = [&](TestWindow& w) {
    w.onCommand(306, [&w](int) { w.destroy(); });  // Exit destroys without asking
    w.onMessage(Msg::Timer, [&](const Message&) {
      // The click waits for the second tick, which shows that the timer repeats; it also ends the
      // loop, so a timer that fired once would leave run() waiting.
      if (++ticks == 2) QTest::mouseClick(platform::ItemWidget(w, 306), Qt::LeftButton);
    });
    w.setTimer(1, 1);
  };
  EXPECT_EQ(0, app.run(window));
  EXPECT_EQ(2, ticks);
  EXPECT_FALSE(window.isCreated());
  EXPECT_FALSE(window.timerRunning(1)) << "destroying a window stops its timers";
  EXPECT_EQ(0, window.closeQueries);
}

TEST_F(CloseRequestTest, RunWithoutItsTemplateEndsAtOnce) {
  TestWindow window(app, "NO_SUCH_TEMPLATE");
  // The result 1 tells a window that could not be created from a normal end, which gives 0.
  EXPECT_EQ(1, app.run(window));
}

TEST_F(CloseRequestTest, TheSessionsEndAsksTheMainWindowsCloseQuery) {
  // With no window to ask, nothing objects to the session ending.
  EXPECT_TRUE(app.queryEndSession()) << "no main window";
  TestWindow window(app, "MAIN");
  std::vector<bool> replies;
  window.closeQuery = [] { return false; };
  window.setup = [&](TestWindow& w) {
    w.setTimer(1, 1);
    w.onMessage(Msg::Timer, [&](const Message&) {
      // Asked from a timer because the application has a main window only while run() is active.
      replies.push_back(app.queryEndSession());
      // The refused query leaves the window open, so it is destroyed here to let run() return.
      // destroy() asks nothing, which keeps closeQueries at 1.
      w.destroy();
    });
  };
  EXPECT_EQ(0, app.run(window));
  EXPECT_EQ(std::vector<bool>{false}, replies);
  EXPECT_EQ(1, window.closeQueries);
}

TEST_F(CloseRequestTest, TimersRestartAndKillingAStoppedOneIsHarmless) {
  TestWindow window(app, "MAIN");
  ASSERT_TRUE(window.create());
  // Timer 7 was never started; killing it must do nothing.
  window.killTimer(7);
  EXPECT_FALSE(window.timerRunning(7));
  window.setTimer(7, 1000);
  window.setTimer(7, 1000);
  EXPECT_TRUE(window.timerRunning(7));
  window.killTimer(7);
  window.killTimer(7);
  EXPECT_FALSE(window.timerRunning(7));
  // Two ids are two timers.
  std::vector<int> ids;
  window.onMessage(Msg::Timer, [&](const Message& m) {
    ids.push_back(m.id);
    // Stopping each timer in its own first tick keeps ids at two entries; a repeating timer could
    // push the size past 2 before the wait below looks at it.
    window.killTimer(m.id);
  });
  window.setTimer(1, 1);
  window.setTimer(2, 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ids.size() == 2; }));
  // Both timers have the same interval, so the order in which they fire is not relied on.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ((std::vector<int>{1, 2}), ids);
}

}  // namespace
}  // namespace platform_test
