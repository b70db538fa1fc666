// ModalRunTest.cpp: modal runs end with the closing button's id, 2 for Escape and failure, and
// nest.
#include <QKeyEvent>
#include <QPushButton>

#include "PlatformFixture.h"
#include "platform/WindowProbe.h"

namespace platform_test {
namespace {

// Runs dialogs modally through the application, then checks the number each run returns and, in
// several tests, that the window is gone. A test queues the player's answers before it calls
// runModal, which blocks; once the dialog is up, the next answer from the queue acts on it.
// Answers are taken first in, first out, so a nested run gets the one pushed after its outer
// run's. Each answer has to end its dialog, or leave that to something else such as a timer, or
// runModal would not return.
constexpr ControlTemplate kNoteControls[] = {
    {ControlKind::Text, 500, "", 19, 16, 173, 8, kShown | style::kTextCentre | style::kGroup},
    {ControlKind::PushButton, 1, "Ok", 55, 40, 40, 14, kButton},
    {ControlKind::PushButton, 2, "Cancel", 115, 40, 40, 14, kButton},
    {ControlKind::PushButton, 8, "Delete", 160, 40, 40, 14, kButton},
};
constexpr DialogTemplate kNote{"NOTE", "", 46, 32, 211, 67, kDialogStyle, "", kNoteControls};
constexpr DialogTemplate kInner{"INNER", "Inner", 10, 10, 211, 67, kDialogStyle, "", kNoteControls};
constexpr DialogTemplate kMain{"MAIN", "Main", 0, 0, 200, 100, kMainStyle, "", {}};

class ModalRunTest : public PlatformTest {
 protected:
  ModalRunTest() {
    registerTemplate(kNote);
    registerTemplate(kInner);
    registerTemplate(kMain);
  }
};

// The ASSERT leaves only this function, not the test that called it: with a missing control the
// answer goes on without the click, so a dialog that nothing else ends would keep running.
void Click(platform::Window& dialog, int id) {
  QWidget* button = platform::ItemWidget(dialog, id);
  ASSERT_NE(button, nullptr) << "no control " << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

// Types where the player's key would land: on the focused widget if it belongs to this dialog,
// otherwise on the dialog itself. The window check matters because the focus may be nowhere, or
// still in another window, and the key would then miss the dialog under test.
void Key(platform::Window& dialog, int key) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != dialog.widget()) target = dialog.widget();
  QTest::keyClick(target, static_cast<Qt::Key>(key));
}

TEST_F(ModalRunTest, EndsWithTheIdOfWhatClosedIt) {
  struct Case {
    const char* name;
    std::function<void(platform::Window&)> answer;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {"click Ok", [](platform::Window& d) { Click(d, 1); }, 1},
      {"click Cancel", [](platform::Window& d) { Click(d, 2); }, 2},
      {"Escape on the focused control", [](platform::Window& d) { Key(d, Qt::Key_Escape); }, 2},
      {"Escape on the dialog itself", [](platform::Window& d) { QTest::keyClick(d.widget(), Qt::Key_Escape); }, 2},
      {"Enter with the focus on the first button", [](platform::Window& d) { Key(d, Qt::Key_Return); }, 1},
      {"close request", [](platform::Window& d) { d.requestClose(); }, 2},
      {"close box", [](platform::Window& d) { d.widget()->close(); }, 2},
      {"endDialog", [](platform::Window& d) { d.endDialog(8); }, 8},
      {"a button without a handler, then Cancel",
       [](platform::Window& d) { Click(d, 8); Click(d, 2); }, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The template was registered as NOTE, so this also shows that the lookup ignores case; a
    // failed lookup would give 2 and leave the answer in the queue.
    TestWindow dialog(app, "note");
    answers.push(c.answer);
    EXPECT_EQ(c.expected, app.runModal(dialog)) << c.name;
    EXPECT_FALSE(dialog.isCreated()) << c.name;
    // An empty queue proves that the dialog was really shown and answered. Without this check the
    // cases expecting 2 would also pass on a failed creation, which returns 2 as well.
    EXPECT_TRUE(answers.empty()) << c.name;
  }
}

// The focus is put on the list box, so Enter reaches a control that is not a button and the dialog
// has to pick one. PICK marks no default and falls back to Ok, giving 1; PICK_DEFAULT marks Cancel
// and gives 2, which shows that the default style wins over Ok.
TEST_F(ModalRunTest, EnterWithoutAFocusedButtonTakesTheDefaultButtonElseOk) {
  static constexpr ControlTemplate kPlain[] = {
      {ControlKind::ListBox, 202, "", 9, 8, 100, 40, kShown | style::kTabStop | style::kBorder},
      {ControlKind::PushButton, 1, "Ok", 10, 50, 40, 14, kButton},
      {ControlKind::PushButton, 2, "Cancel", 60, 50, 40, 14, kButton},
  };
  static constexpr ControlTemplate kWithDefault[] = {
      {ControlKind::ListBox, 202, "", 9, 8, 100, 40, kShown | style::kTabStop | style::kBorder},
      {ControlKind::PushButton, 1, "Ok", 10, 50, 40, 14, kButton},
      {ControlKind::PushButton, 2, "Cancel", 60, 50, 40, 14, kButton | style::kDefaultButton},
  };
  static constexpr DialogTemplate kPlainTemplate{"PICK", "Pick",       0,  0,     120,
                                                 70,     kDialogStyle, "", kPlain};
  static constexpr DialogTemplate kDefaultTemplate{"PICK_DEFAULT", "Pick", 0,           0, 120, 70,
                                                   kDialogStyle,   "",     kWithDefault};
  registerTemplate(kPlainTemplate);
  registerTemplate(kDefaultTemplate);
  const std::pair<const char*, int> cases[] = {{"PICK", 1}, {"PICK_DEFAULT", 2}};
  for (const auto& [name, expected] : cases) {
    TestWindow dialog(app, name);
    answers.push([](platform::Window& d) {
      platform::ItemWidget(d, 202)->setFocus();
      QTest::keyClick(platform::ItemWidget(d, 202), Qt::Key_Return);
    });
    EXPECT_EQ(expected, app.runModal(dialog)) << name;
  }
}

TEST_F(ModalRunTest, TheHookSeesTheDialogAfterItsSetUp) {
  TestWindow dialog(app, "NOTE");
  // The set-up runs while the dialog is being created, before it is shown, so the caption and text
  // it sets must already be in place when the answer looks at them.
  dialog.setup = [](TestWindow& w) {
    w.setCaption("WARNING");
    w.setItemText(500, "Current puzzle will be lost!");
  };
  answers.push([](platform::Window& d) {
    EXPECT_TRUE(d.widget()->isVisible());
    EXPECT_TRUE(d.widget()->isModal());
    EXPECT_EQ("WARNING", d.caption());
    EXPECT_EQ("Current puzzle will be lost!", d.itemText(500));
    d.endDialog(1);
  });
  EXPECT_EQ(1, app.runModal(dialog));
  EXPECT_EQ(1, dialogsShown);
}

// No answer is queued, since a dialog without a template never gets as far as being shown. The
// result 2 is the same as for Cancel, so a caller cannot tell the two apart by the number alone.
TEST_F(ModalRunTest, ADialogThatCannotBeCreatedGivesCancelWithoutShowing) {
  TestWindow dialog(app, "NO_SUCH_TEMPLATE");
  EXPECT_EQ(2, app.runModal(dialog));
  EXPECT_EQ(0, dialogsShown);
  EXPECT_FALSE(dialog.isCreated());
}

TEST_F(ModalRunTest, ADialogEndedDuringItsSetUpReturnsAtOnce) {
  TestWindow dialog(app, "NOTE");
  // The result is set before the dialog is shown, so the run must notice that it has already ended
  // and return 1 without showing anything. No answer is queued because none would be taken.
  dialog.setup = [](TestWindow& w) { w.endDialog(1); };
  EXPECT_EQ(1, app.runModal(dialog));
  EXPECT_EQ(0, dialogsShown);
}

TEST_F(ModalRunTest, OkWaitsForTheCloseQueryCancelDoesNot) {
  TestWindow dialog(app, "NOTE");
  bool allow = false;
  dialog.closeQuery = [&] { return allow; };
  // The first click on Ok is refused and must leave the dialog running; the second one, once allow
  // is true, ends it. Both clicks ask, hence the two queries counted below.
  answers.push([&](platform::Window& d) {
    Click(d, 1);
    EXPECT_TRUE(d.isCreated()) << "Ok refused by the close query ended the dialog";
    allow = true;
    Click(d, 1);
  });
  EXPECT_EQ(1, app.runModal(dialog));
  EXPECT_EQ(2, dialog.closeQueries);

  TestWindow second(app, "NOTE");
  // This query would refuse, yet Cancel still ends the run with 2 and the count stays at 0: it is
  // not asked at all, rather than asked and overruled.
  second.closeQuery = [] { return false; };
  answers.push([](platform::Window& d) { Click(d, 2); });
  EXPECT_EQ(2, app.runModal(second));
  EXPECT_EQ(0, second.closeQueries);
}

TEST_F(ModalRunTest, RunsNestAndTheInnerOneIsOwnedByTheOuter) {
  TestWindow outer(app, "NOTE");
  std::vector<std::string> order;
  outer.setup = [&](TestWindow& w) {
    // The inner run happens inside the click on button 8, so the outer answer is still waiting in
    // Click until the inner dialog has ended. Escape ends the inner one with 2, and the outer one
    // then ends with 100 + 2 = 102, a number no button has, so it can only have come from here.
    w.onCommand(8, [&](int) {
      TestWindow inner(app, "INNER", &w);
      const int innerResult = app.runModal(inner);
      order.push_back("inner ended " + std::to_string(innerResult));
      w.endDialog(100 + innerResult);
    });
  };
  answers.push([&](platform::Window& d) {
    order.push_back("outer shown");
    Click(d, 8);
    // Reached after the handler has already called endDialog on the outer dialog: ending a dialog
    // does not cut short the code that is still running on it, which is why this entry comes last
    // in the expected order.
    order.push_back("outer answered");
  });
  answers.push([&](platform::Window& d) {
    order.push_back("inner shown");
    EXPECT_EQ(&outer, d.parent());
    EXPECT_EQ(outer.widget(), d.widget()->parentWidget());
    Key(d, Qt::Key_Escape);
  });
  EXPECT_EQ(102, app.runModal(outer));
  const std::vector<std::string> expected = {"outer shown", "inner shown", "inner ended 2",
                                             "outer answered"};
  EXPECT_EQ(expected, order);
}

TEST_F(ModalRunTest, TheMainWindowsTimerKeepsTickingWhileADialogRuns) {
  TestWindow main(app, "MAIN");
  ASSERT_TRUE(main.create());
  main.show();
  TestWindow dialog(app, "NOTE", &main);
  int ticks = 0;
  main.onMessage(Msg::Timer, [&](const Message& m) {
    EXPECT_EQ(1, m.id);
    // Nothing but the third tick ends the run, so a timer that stalled behind the modal dialog
    // would leave runModal blocked. Comparing with == calls endDialog once, and the count of
    // exactly 3 afterwards shows that no further tick was handled.
    if (++ticks == 3) dialog.endDialog(1);
  });
  main.setTimer(1, 5);
  answers.push([](platform::Window&) {});  // the player does nothing
  EXPECT_EQ(1, app.runModal(dialog));
  EXPECT_EQ(3, ticks);
  main.killTimer(1);
}

TEST_F(ModalRunTest, ADialogWithoutAnOwnerIsATopLevelOfItsOwn) {
  // The owner object exists but has no widget yet, so the dialog has nothing to be a child of and
  // must come up without a parent widget instead of failing.
  TestWindow owner(app, "MAIN");  // not created yet, as the main window during start-up
  TestWindow about(app, "NOTE", &owner);
  answers.push([](platform::Window& d) {
    EXPECT_EQ(nullptr, d.widget()->parentWidget());
    d.endDialog(1);
  });
  EXPECT_EQ(1, app.runModal(about));
}

// The owner going away (its own timer destroys it) ends the run it owns with 2, and the
// application forgets the dialog, so a later run still works.
TEST_F(ModalRunTest, DestroyingTheOwnerEndsTheDialogsRun) {
  TestWindow main(app, "MAIN");
  ASSERT_TRUE(main.create());
  main.show();
  TestWindow dialog(app, "NOTE", &main);
  // The owner's window is destroyed from within its own message handler while runModal is still on
  // the stack. Only the windows go: the main and dialog objects live until the test ends, so
  // asking them isCreated afterwards is valid.
  main.onMessage(Msg::Timer, [&](const Message&) { main.destroy(); });
  main.setTimer(1, 5);
  answers.push([](platform::Window&) {});  // the player does nothing
  EXPECT_EQ(2, app.runModal(dialog));
  EXPECT_FALSE(main.isCreated());
  EXPECT_FALSE(dialog.isCreated());
  TestWindow later(app, "NOTE");
  answers.push([](platform::Window& d) { d.endDialog(1); });
  EXPECT_EQ(1, app.runModal(later));
}

}  // namespace
}  // namespace platform_test
