// OwnerDrawButtonTest.cpp: owner-drawn buttons ask their window to draw every change of look:
// whole on showing and uncovering, selection on press and release, focus on focus changes.
#include <QAbstractButton>
#include <QImage>
#include <QMouseEvent>

#include "PlatformFixture.h"
#include "platform/DeviceContext.h"
#include "platform/Messages.h"
#include "platform/WindowProbe.h"

namespace platform_test {
namespace {

// Records each draw request that owner-drawn button 301 sends its window, and paints the face in a
// shade computed from the request, so that a test can check both what was asked and what is then
// seen. The fixture adds the button before the window is created; the draw handler fills requests
// and the command handler fills commands. Tests usually show the window, clear requests to drop
// the first drawing, act, and then look at the new entries. The list box gives the window a second
// tab stop, from which the focus can move to the button and back.
constexpr ControlTemplate kBarControls[] = {
    {ControlKind::ListBox, 105, "", 12, 48, 69, 100, kShown | style::kTabStop | style::kBorder},
};
constexpr DialogTemplate kBar{"BAR", "Bar", 0, 0, 300, 160, kMainStyle, "", kBarControls};
constexpr ControlTemplate kCoverControls[] = {
    {ControlKind::PushButton, 1, "Ok", 4, 4, 40, 14, kButton},
};
constexpr DialogTemplate kCover{
    "COVER", "Cover", 0, 0, 60, 30, kDialogStyle | style::kAbsAlign, "", kCoverControls};

// Holds the plain values of a draw request, so that they can be compared after the handler has
// returned; the device context is used only inside the handler and not kept.
struct Request {
  int controlType, id, action, state;
  platform::Rect item;
  friend bool operator==(const Request&, const Request&) = default;
};
std::ostream& operator<<(std::ostream& out, const Request& r) {
  return out << "{type " << r.controlType << ", id " << r.id << ", action " << r.action
             << ", state " << r.state << "}";
}

class OwnerDrawButtonTest : public PlatformTest {
 protected:
  OwnerDrawButtonTest() {
    registerTemplate(kBar);
    registerTemplate(kCover);
    window.createOwnerDrawButton(301, "Open", 0, 0, 85, 57, false);
    // Each request paints the face in a colour of its own, so the test sees what was shown.
    window.onMessage(Msg::DrawItem, [this](const Message& m) {
      const platform::DrawItemRequest& r = *m.drawItem;
      requests.push_back({r.controlType, r.controlId, r.action, r.state, r.item});
      // The shade tells the looks apart: a whole drawing gives 1 * 40 = 40, a press 2 * 40 + 1 *
      // 20 = 100, and a release 2 * 40 = 80. The focus bit of the state does not enter into it.
      const auto shade =
          static_cast<std::uint8_t>(r.action * 40 + (r.state & platform::kStateSelected) * 20);
      r.dc->selectBrush(platform::Brush{platform::Rgb(shade, 0, 0)});
      // The brush fills the inside, while the outline is drawn with the context's default pen;
      // colour checks therefore use a point well inside, such as 40, 30.
      r.dc->rectangle(r.item.left, r.item.top, r.item.right, r.item.bottom);
    });
    window.onCommand(301, [this](int code) { commands.push_back(code); });
  }

  QAbstractButton* button(int id = 301) {
    return static_cast<QAbstractButton*>(platform::ItemWidget(window, id));
  }
  // Gives a zeroed request when there is none, because back() on an empty vector is undefined; the
  // checks on the action then fail in the ordinary way.
  Request last() const { return requests.empty() ? Request{} : requests.back(); }

  TestWindow window{app, "BAR"};
  std::vector<Request> requests;
  std::vector<int> commands;
};

// The right and bottom edges are exclusive: the last pixel of the face is 84, 56, and 85, 0 is
// already outside.
constexpr platform::Rect kFace{0, 0, 85, 57};

TEST_F(OwnerDrawButtonTest, TheWholeFaceIsAskedForWhenTheWindowFirstShows) {
  ASSERT_TRUE(window.create());
  EXPECT_TRUE(requests.empty()) << "nothing is drawn before the window shows";
  window.show();
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ((Request{platform::kControlTypeButton, 301, platform::kDrawEntire, 0, kFace}),
            requests[0]);
  EXPECT_EQ(platform::Rgb(40, 0, 0), platform::FacePixel(window, 301, 40, 30));
  EXPECT_EQ(platform::Rgb(0, 0, 0), platform::FacePixel(window, 301, 0, 0))
      << "the default pen's outline";
  EXPECT_EQ(0u, platform::FacePixel(window, 301, 85, 0)) << "outside the face";
  // What the handler drew is what the button shows.
  const QImage shot = button()->grab().toImage();
  EXPECT_EQ(qRgb(40, 0, 0), shot.pixel(40, 30));
  // The grab made the button paint itself again, yet the count is still 1: painting reuses the
  // face already drawn and does not ask the window each time.
  EXPECT_EQ(1u, requests.size()) << "showing the face draws nothing new";
}

TEST_F(OwnerDrawButtonTest, PressingAndReleasingAskForTheSelectionAndClickSendsTheCommand) {
  showAndActivate(window);
  requests.clear();
  QTest::mousePress(button(), Qt::LeftButton, {}, QPoint(10, 10));
  // No exact count is asked for here; what matters is the last request. The state is masked
  // because it can carry other bits, such as the focus, beside the selection.
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(platform::kDrawSelect, last().action);
  EXPECT_EQ(platform::kStateSelected, last().state & platform::kStateSelected);
  EXPECT_EQ(platform::Rgb(100, 0, 0), platform::FacePixel(window, 301, 40, 30));
  QTest::mouseRelease(button(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(platform::kDrawSelect, last().action);
  EXPECT_EQ(0, last().state & platform::kStateSelected);
  EXPECT_EQ(platform::Rgb(80, 0, 0), platform::FacePixel(window, 301, 40, 30));
  // Checked after the release, and exactly one entry is wanted: the press and the release together
  // make one command, not one each.
  EXPECT_EQ(std::vector<int>{platform::kButtonClicked}, commands);
}

TEST_F(OwnerDrawButtonTest, LeavingTheButtonHeldDownRaisesItWithoutAClick) {
  showAndActivate(window);
  QTest::mousePress(button(), Qt::LeftButton, {}, QPoint(10, 10));
  requests.clear();
  // The event is built by hand to say that the left button is still held during the move; Qt's
  // button ignores moves without it. At x = 200 the point lies beyond the 85 pixel wide face, so
  // the button must come up.
  QMouseEvent away(QEvent::MouseMove, QPointF(200, 10), button()->mapToGlobal(QPointF(200, 10)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button(), &away);
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(platform::kDrawSelect, last().action);
  EXPECT_EQ(0, last().state & platform::kStateSelected);
  // The release also falls outside the face, so it sends no command.
  QTest::mouseRelease(button(), Qt::LeftButton, {}, QPoint(200, 10));
  EXPECT_TRUE(commands.empty());
}

TEST_F(OwnerDrawButtonTest, FocusChangesAskForTheFocusAction) {
  showAndActivate(window);
  requests.clear();
  QTest::keyClick(platform::ItemWidget(window, 105), Qt::Key_Tab);  // from the list to the button
  ASSERT_EQ(button(), QApplication::focusWidget());
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(platform::kDrawFocus, last().action);
  EXPECT_EQ(platform::kStateFocus, last().state & platform::kStateFocus);
  // Tab moves the focus on from the button, which must ask once more, with the same focus action
  // but the focus bit now cleared.
  QTest::keyClick(button(), Qt::Key_Tab);
  ASSERT_EQ(2u, requests.size());
  EXPECT_EQ(platform::kDrawFocus, last().action);
  EXPECT_EQ(0, last().state & platform::kStateFocus);
}

TEST_F(OwnerDrawButtonTest, SpaceOnTheFocusedButtonPressesAndClicksIt) {
  showAndActivate(window);
  button()->setFocus();
  // Cleared after setFocus, so that the request for the focus change is not counted among the two
  // expected from the key: one for its press and one for its release.
  requests.clear();
  QTest::keyClick(button(), Qt::Key_Space);
  ASSERT_EQ(2u, requests.size());
  EXPECT_EQ(platform::kStateSelected, requests[0].state & platform::kStateSelected);
  EXPECT_EQ(0, requests[1].state & platform::kStateSelected);
  EXPECT_EQ(std::vector<int>{platform::kButtonClicked}, commands);
}

TEST_F(OwnerDrawButtonTest, ADialogThatCoveredTheButtonHasItDrawnWholeAgain) {
  showAndActivate(window);
  requests.clear();
  TestWindow cover(app, "COVER", &window);
  const QPoint origin = window.widget()->mapToGlobal(QPoint(0, 0));
  // moveTo takes screen positions, hence the window's origin is mapped first. The cover starts 10
  // pixels in from the corner where the button stands, so part of the face stays in view, yet the
  // whole of it has to be drawn again.
  cover.setup = [&](TestWindow& w) { w.moveTo(origin.x() + 10, origin.y() + 10); };
  answers.push([](platform::Window& d) { d.endDialog(1); });
  ASSERT_EQ(1, app.runModal(cover));
  button()->grab();  // the next paint of the button
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(platform::kDrawEntire, requests[0].action);
}

TEST_F(OwnerDrawButtonTest, AButtonAddedToAShownWindowIsDrawnAtOnceAndNamedByItsTitle) {
  showAndActivate(window);
  requests.clear();
  window.createOwnerDrawButton(306, "Exit", 425, 0, 85, 57, false);
  // Checked without running the event loop in between: the request must come from within
  // createOwnerDrawButton itself, because the window is already shown.
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(306, requests[0].id);
  EXPECT_EQ(platform::kDrawEntire, requests[0].action);
  EXPECT_TRUE(window.itemVisible(306));
  EXPECT_EQ("Exit", button(306)->accessibleName().toStdString());
  // The position and size given in pixels become edges: 425 + 85 = 510 on the right and 0 + 57 =
  // 57 at the bottom.
  EXPECT_EQ((platform::Rect{425, 0, 510, 57}), window.itemRect(306));
}

}  // namespace
}  // namespace platform_test
