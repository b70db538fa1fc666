// TemplateWindowTest.cpp: windows built from templates: sizes in dialog units, controls by id,
// hidden controls, tab order, captions, window buttons, accessible names and the static looks.
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>

#include "PlatformFixture.h"
#include "platform/DeviceContext.h"
#include "platform/Messages.h"
#include "platform/WindowProbe.h"

namespace platform_test {
namespace {

// Positions and sizes are in dialog units. List 106 lacks kShown and so starts hidden, and id 400
// is used twice on purpose of the lookup test: a lookup must reach the first entry, "00:00". The
// order of entries also sets the tab order.
constexpr ControlTemplate kBarControls[] = {
    {ControlKind::ListBox, 105, "", 12, 48, 69, 171,
     style::kBorder | style::kVScroll | style::kGroup | style::kTabStop | style::kDisableNoScroll |
         style::kNotify | kShown},
    {ControlKind::ListBox, 106, "", 167, 211, 16, 33, style::kNoIntegralHeight},
    {ControlKind::Text, 600, "", 93, 35, 110, 8, style::kTextCentre | style::kGroup | kShown},
    {ControlKind::Frame, -1, "", 88, 34, 117, 10, style::kFrameBlack | kShown},
    {ControlKind::Text, 400, "00:00", 172, 18, 31, 9, style::kTextCentre | style::kGroup | kShown},
    {ControlKind::Text, 400, "second 400", 10, 10, 31, 9, style::kTextCentre | kShown},
    {ControlKind::PushButton, 1, "Ok", 55, 200, 40, 14, kButton},
    {ControlKind::PushButton, 2, "Cancel", 115, 200, 40, 14, kButton},
    {ControlKind::Frame, 700, "", 88, 47, 117, 140, style::kFrameBlack | kShown},
};
// The size of 216 x 229 units gives a client area of 432 x 458 pixels at the default base units,
// the figures that the rectangle checks below are built from.
constexpr DialogTemplate kBar{"LG_TEST_BAR",
                              "Lexigrid v1.0 - Book # 1",
                              platform::kUseDefaultPosition,
                              -4,
                              216,
                              229,
                              kMainStyle,
                              "LG_TEST_BAR",
                              kBarControls};

class TemplateWindowTest : public PlatformTest {
 protected:
  TemplateWindowTest() { registerTemplate(kBar); }
};

TEST_F(TemplateWindowTest, TemplatesAreFoundWithoutRegardToCaseAndLaterOnesReplace) {
  // Comparing the address of the first control shows that the template found refers to
  // kBarControls itself, not merely to equal entries.
  EXPECT_EQ(&kBar.controls[0], &app.findTemplate("lg_test_bar")->controls[0]);
  // A leading part of a registered name is no match.
  EXPECT_EQ(nullptr, app.findTemplate("LG_TEST"));
  constexpr DialogTemplate kAgain{"Lg_Test_Bar", "again", 0, 0, 10, 10, kMainStyle, "", {}};
  registerTemplate(kAgain);
  EXPECT_EQ("again", app.findTemplate("LG_TEST_BAR")->caption);
}

TEST_F(TemplateWindowTest, DialogUnitsBecomePixelsThroughTheBaseUnits) {
  struct Case {
    int baseX, baseY;
    int clientWidth, clientHeight;
    platform::Rect clock;  // control 400 at 172, 18, 31 x 9
  };
  // With units of 7 x 13 the clock's left is 172 * 7 / 4 = 301 and its top 18 * 13 / 8 = 29.25,
  // cut to 29. Its width of 31 * 7 / 4 = 54.25 becomes 54 and its height of 9 * 13 / 8 = 14.625
  // becomes 14, which puts the right and bottom edges at 355 and 43.
  const Case cases[] = {
      // The default: one dialog unit is two pixels each way.
      {8, 16, 432, 458, {344, 36, 406, 54}},
      // Other fonts; every coordinate and size truncates on its own.
      {6, 12, 324, 343, {258, 27, 304, 40}},
      {7, 13, 378, 372, {301, 29, 355, 43}},
  };
  for (const Case& c : cases) {
    // The units are set before create(), which turns the template into pixels.
    app.setDialogBaseUnits(c.baseX, c.baseY);
    TestWindow window(app, "LG_TEST_BAR");
    ASSERT_TRUE(window.create());
    EXPECT_EQ(c.clientWidth, window.clientWidth()) << c.baseX;
    EXPECT_EQ(c.clientHeight, window.clientHeight()) << c.baseY;
    EXPECT_EQ(c.clock, window.itemRect(400)) << c.baseX << " x " << c.baseY;
    EXPECT_EQ(window.widget()->minimumSize(), window.widget()->maximumSize()) << "fixed size";
  }
}

TEST_F(TemplateWindowTest, ControlsAreFoundByIdAndHiddenOnesExistUnseen) {
  TestWindow window(app, "LG_TEST_BAR");
  ASSERT_TRUE(window.create());
  window.show();
  struct Case {
    int id;
    bool exists;
    bool visible;
  };
  // A frame with id -1 is found like any other control, 106 exists without being visible, and 999
  // is in no template entry.
  const Case cases[] = {{105, true, true},  {106, true, false}, {600, true, true},
                        {700, true, true},  {1, true, true},    {-1, true, true},
                        {999, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.exists, window.hasItem(c.id)) << c.id;
    EXPECT_EQ(c.visible, window.itemVisible(c.id)) << c.id;
    EXPECT_EQ(c.exists, platform::ItemWidget(window, c.id) != nullptr) << c.id;
  }
  // The first control with an id is the one addressed.
  EXPECT_EQ("00:00", window.itemText(400));
  // Setting the text must carry the accessible name along, or a screen reader would go on reading
  // the old one.
  window.setItemText(400, "01:05");
  EXPECT_EQ("01:05", window.itemText(400));
  EXPECT_EQ("01:05", platform::ItemWidget(window, 400)->accessibleName().toStdString());
  // Texts are the game's bytes; a Latin-1 title shows as Latin-1 and reads back unchanged.
  window.setItemText(600, "Caf\xE9");
  EXPECT_EQ("Caf\xE9", window.itemText(600));
  // toStdString gives UTF-8, where the single Latin-1 byte E9 becomes the two bytes C3 A9. Finding
  // them shows that the label holds the real character, while itemText turns it back into the one
  // byte.
  EXPECT_EQ("Caf\xC3\xA9",
            static_cast<QLabel*>(platform::ItemWidget(window, 600))->text().toStdString());
  window.setCaption("Caf\xE9");
  EXPECT_EQ("Caf\xE9", window.caption());
  EXPECT_EQ("Caf\xC3\xA9", window.widget()->windowTitle().toStdString());
  // An unknown id yields an empty rectangle and an empty text rather than a failure, so callers
  // need no check first.
  EXPECT_EQ(platform::Rect{}, window.itemRect(999));
  EXPECT_EQ("", window.itemText(999));
  // A control of another kind gives a ListBox without a widget behind it.
  EXPECT_EQ(nullptr, window.listBox(600).control()) << "600 is no list box";
}

TEST_F(TemplateWindowTest, HiddenControlsAreKnownBeforeTheWindowShows) {
  TestWindow window(app, "LG_TEST_BAR");
  ASSERT_TRUE(window.create());
  // QWidget::isVisible is false for any child of a window not yet shown, so itemVisible has to
  // answer from the control's own state for 105 to count as visible here.
  EXPECT_TRUE(window.itemVisible(105));
  EXPECT_FALSE(window.itemVisible(106));
}

// A hidden list box holds only what the program keeps in it, so its widget is made on the
// first call that reaches it; asking whether it exists makes nothing.
TEST_F(TemplateWindowTest, AHiddenListBoxIsMadeWhenFirstReachedAsARealList) {
  TestWindow window(app, "LG_TEST_BAR");
  ASSERT_TRUE(window.create());
  window.show();
  // Counts the real list widgets under the window: 105 alone at first, and 106 as well once it has
  // been reached.
  const auto lists = [&] { return window.widget()->findChildren<QListWidget*>().size(); };
  EXPECT_TRUE(window.hasItem(106));
  EXPECT_EQ(1, lists());
  platform::ListBox store = window.listBox(106);
  ASSERT_NE(nullptr, store.control());
  EXPECT_EQ(2, lists());
  store.append("KIWI");
  // Asking for the list again reaches the same widget, so the entry added through the first handle
  // is there.
  EXPECT_EQ(1, window.listBox(106).count());
  EXPECT_EQ("KIWI", window.listBox(106).text(0));
  EXPECT_EQ(store.control(), platform::ItemWidget(window, 106));
  EXPECT_EQ(window.widget(), store.control()->parentWidget());
  EXPECT_FALSE(store.control()->isVisible());
  // A list made late still gets its template place: 167, 211 and 16 x 33 units are 334, 422 and 32
  // x 66 pixels.
  EXPECT_EQ((platform::Rect{334, 422, 366, 488}), window.itemRect(106));
  EXPECT_EQ(2, lists()) << "made once";
}

TEST_F(TemplateWindowTest, CaptionComesFromTheTemplateUntilSetAndTheWindowButtonsFromItsStyle) {
  TestWindow window(app, "LG_TEST_BAR");
  // The set-up runs within create(), when the template's caption is already in place, and a
  // caption set there must not be overwritten by the rest of the creation.
  window.setup = [](TestWindow& w) {
    EXPECT_EQ("Lexigrid v1.0 - Book # 1", w.caption());
    w.setCaption("Lexigrid v1.0");
  };
  ASSERT_TRUE(window.create());
  EXPECT_EQ("Lexigrid v1.0", window.caption());
  EXPECT_EQ("Lexigrid v1.0", window.widget()->windowTitle().toStdString());
  // kMainStyle has kSysMenu and kMinimizeBox, which give the close and minimize buttons.
  // kDialogStyle has neither, so the plain dialog below shows neither button.
  const Qt::WindowFlags flags = window.widget()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

  constexpr DialogTemplate kPlain{"PLAIN", "Note", 0, 0, 50, 20, kDialogStyle, "", {}};
  registerTemplate(kPlain);
  TestWindow dialog(app, "PLAIN");
  ASSERT_TRUE(dialog.create());
  EXPECT_FALSE(dialog.widget()->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(TemplateWindowTest, TabOrderIsTemplateOrderThenTheOwnerDrawnButtons) {
  TestWindow window(app, "LG_TEST_BAR");
  // One owner-drawn button is made before create() and the other during set-up; both must come
  // after the template's controls, in the order they were made.
  window.createOwnerDrawButton(301, "Open", 0, 0, 85, 57, false);
  window.setup = [](TestWindow& w) { w.createOwnerDrawButton(302, "Save", 85, 0, 85, 57, false); };
  showAndActivate(window);
  ASSERT_EQ(platform::ItemWidget(window, 105), QApplication::focusWidget())
      << "the first tab stop has the focus";
  // From 105 the focus goes to the template's two push buttons, then to the owner-drawn ones, and
  // wraps round to 105. List 106 has no kTabStop and is passed over.
  const std::vector<int> expected = {1, 2, 301, 302, 105, 1};
  for (int id : expected) {
    // The key goes to whichever widget has the focus now, since every Tab moves it on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(platform::ItemWidget(window, id), QApplication::focusWidget()) << "expected " << id;
  }
}

TEST_F(TemplateWindowTest, EveryControlIsNamedByItsText) {
  TestWindow window(app, "LG_TEST_BAR");
  window.createOwnerDrawButton(306, "Exit", 425, 0, 85, 57, false);
  ASSERT_TRUE(window.create());
  // Id 400 has two entries, and the name expected is that of the first. Button 306 comes from no
  // template and takes its name from the text it was made with.
  const std::pair<int, const char*> cases[] = {
      {1, "Ok"}, {2, "Cancel"}, {400, "00:00"}, {306, "Exit"}};
  for (const auto& [id, name] : cases) {
    EXPECT_EQ(name, platform::ItemWidget(window, id)->accessibleName().toStdString()) << id;
  }
  EXPECT_EQ("Exit", window.itemText(306));
}

// What the player sees of the static controls: one-pixel lines, opaque texts on white.
TEST_F(TemplateWindowTest, FramesAndBorderedTextsDrawOnePixelLines) {
  // Static storage is needed because the constexpr template below refers to this array, and only
  // the address of a static object is a constant expression.
  static constexpr ControlTemplate kLooks[] = {
      {ControlKind::Frame, 1, "", 2, 2, 20, 10, style::kFrameBlack | kShown},
      {ControlKind::Frame, 2, "", 30, 2, 20, 10, style::kFrameWhite | style::kBorder | kShown},
      {ControlKind::Text, 3, "", 60, 2, 20, 10, style::kTextCentre | style::kBorder | kShown},
  };
  static constexpr DialogTemplate kLooksTemplate{"LOOKS", "",           0,  0,     100,
                                                 20,      kDialogStyle, "", kLooks};
  registerTemplate(kLooksTemplate);
  TestWindow window(app, "LOOKS");
  ASSERT_TRUE(window.create());
  {
    // The grey background makes visible what each control leaves unpainted: grey inside a frame
    // means that only its lines were drawn. The context is released before the window is shown and
    // grabbed.
    platform::DeviceContext dc = window.getDC();
    dc.selectBrush(platform::Brush{platform::Rgb(128, 128, 128)});
    dc.selectPen(platform::Pen{1, platform::Rgb(128, 128, 128)});
    dc.rectangle(0, 0, window.clientWidth(), window.clientHeight());
  }
  window.widget()->show();  // the picture as drawn, before any paint erases it
  const QImage shot = window.widget()->grab().toImage();
  // The alpha byte is masked off so that pixels compare with plain RRGGBB values.
  const auto at = [&](int x, int y) { return shot.pixel(x, y) & 0xFFFFFFu; };
  struct Probe {
    const char* what;
    int x, y;
    QRgb expected;
  };
  // Pixel places are twice the template's units: the white frame starts at x = 30 * 2 = 60, with
  // its black border there, its white line at 61 and the untouched inside from 62.
  const Probe probes[] = {
      // Black frame at 4..43 x 4..23: the outline only, the grey shows inside.
      {"black frame corner", 4, 4, 0x000000},
      {"black frame right edge", 43, 10, 0x000000},
      {"black frame bottom edge", 20, 23, 0x000000},
      {"inside the black frame", 5, 5, 0x808080},
      {"outside the black frame", 44, 10, 0x808080},
      // White frame with a border at 60..99: black outside, white one pixel in.
      {"border of the white frame", 60, 10, 0x000000},
      {"white frame", 61, 10, 0xFFFFFF},
      {"inside the white frame", 62, 10, 0x808080},
      // A bordered text at 120..159: black border, white inside.
      {"border of the text", 120, 10, 0x000000},
      {"inside the text", 125, 10, 0xFFFFFF},
  };
  for (const Probe& p : probes) EXPECT_EQ(p.expected, at(p.x, p.y)) << p.what;
}

TEST_F(TemplateWindowTest, AListsScrollBarStaysShownAndIsDisabledWhileNothingScrolls) {
  TestWindow window(app, "LG_TEST_BAR");
  ASSERT_TRUE(window.create());
  window.show();
  platform::ListBox list = window.listBox(105);
  list.append("ONE");
  QScrollBar* bar =
      static_cast<QListWidget*>(platform::ItemWidget(window, 105))->verticalScrollBar();
  // Qt's item views put off their layout, so the scroll bar's state is settled only after the
  // events have run; the same holds after each later change to the list.
  QCoreApplication::processEvents();
  // List 105 has kDisableNoScroll, so with a single entry its bar is disabled instead of hidden.
  EXPECT_TRUE(bar->isVisible());
  EXPECT_FALSE(bar->isEnabled());
  for (int i = 0; i < 100; ++i) list.append("WORD");
  QCoreApplication::processEvents();
  EXPECT_TRUE(bar->isEnabled()) << "a hundred entries scroll";
  list.clear();
  QCoreApplication::processEvents();
  EXPECT_FALSE(bar->isEnabled());
}

// A window is centred during its set-up, before it shows and before the desktop has framed it:
// where it was put and what it measures must agree once it is on the screen.
TEST_F(TemplateWindowTest, AWindowMeasuresTheSameBeforeAndAfterItShows) {
  TestWindow window(app, "LG_TEST_BAR");
  platform::Rect before;
  window.setup = [&](TestWindow& w) {
    w.moveTo(20, 37);
    // Measured inside create(), before the window has been shown, for comparison with the
    // rectangle once it is on the screen.
    before = w.windowRect();
  };
  showAndActivate(window);
  const platform::Rect after = window.windowRect();
  EXPECT_EQ((platform::Rect{20, 37, 20 + 432, 37 + 458}), before);
  EXPECT_EQ(before, after);
  // moveTo places the corner of the client area, not that of a frame around it, and windowRect
  // measures the same area: 432 x 458 from (20, 37).
  EXPECT_EQ(QPoint(20, 37), window.widget()->mapToGlobal(QPoint(0, 0)))
      << "the client area's corner";
  window.moveTo(100, 50);
  EXPECT_EQ((platform::Rect{100, 50, 532, 508}), window.windowRect());
  EXPECT_EQ(platform::Rect{}, TestWindow(app, "LG_TEST_BAR").windowRect()) << "not created";
}

TEST_F(TemplateWindowTest, AWindowLargerThanTheScreenMayStandOffIt) {
  TestWindow window(app, "LG_TEST_BAR");
  ASSERT_TRUE(window.create());
  window.moveTo(-20, -4);  // the platform does not clamp
  // The negative corner is kept as given, so the rectangle runs from -20, -4 to 412, 454 and is
  // not pushed back to 0, 0.
  EXPECT_EQ((platform::Rect{-20, -4, -20 + 432, -4 + 458}), window.windowRect());
}

TEST_F(TemplateWindowTest, ADialogsTemplatePlaceIsCountedFromItsOwnersClientArea) {
  static constexpr DialogTemplate kPlaced{"PLACED", "", 10, 8, 50, 20, kDialogStyle, "", {}};
  // Same place and size as PLACED but with kAbsAlign, which makes the place count from the
  // screen's corner even though the dialog has an owner.
  static constexpr DialogTemplate kScreenPlaced{
      "SCREEN_PLACED", "", 10, 8, 50, 20, kDialogStyle | style::kAbsAlign, "", {}};
  registerTemplate(kPlaced);
  registerTemplate(kScreenPlaced);
  TestWindow owner(app, "LG_TEST_BAR");
  ASSERT_TRUE(owner.create());
  owner.moveTo(100, 50);
  owner.show();
  // The owner's corner is read back from the widget, so the check holds wherever the owner really
  // stands.
  const QPoint client = owner.widget()->mapToGlobal(QPoint(0, 0));
  TestWindow placed(app, "PLACED", &owner);
  ASSERT_TRUE(placed.create());
  // The template's 10 and 8 units are 20 and 16 pixels, added here to the owner's client corner
  // and below used alone.
  EXPECT_EQ(client.x() + 20, placed.windowRect().left);
  EXPECT_EQ(client.y() + 16, placed.windowRect().top);
  TestWindow onScreen(app, "SCREEN_PLACED", &owner);
  ASSERT_TRUE(onScreen.create());
  EXPECT_EQ(20, onScreen.windowRect().left);
  EXPECT_EQ(16, onScreen.windowRect().top);
}

TEST_F(TemplateWindowTest, AnIconThatIsNotAmongTheResourcesLeavesAnEmptyControl) {
  static constexpr ControlTemplate kIcon[] = {
      {ControlKind::Icon, 10, "NO_SUCH_ICON", 21, 18, 16, 16, kShown},
  };
  static constexpr DialogTemplate kIconTemplate{"ICON", "", 0, 0, 100, 50, kDialogStyle, "", kIcon};
  registerTemplate(kIconTemplate);
  TestWindow window(app, "ICON");
  // An unknown name for the window's own icon must not keep create() from succeeding either.
  window.setIcon("NO_SUCH_ICON");
  ASSERT_TRUE(window.create());
  ASSERT_TRUE(window.hasItem(10));
  EXPECT_TRUE(static_cast<QLabel*>(platform::ItemWidget(window, 10))->pixmap().isNull());
  // The control keeps its full template size of 32 x 32 pixels although it has no picture to take
  // a size from.
  EXPECT_EQ((platform::Rect{42, 36, 74, 68}), window.itemRect(10));
  // With no picture to show, the control is still named by its template text.
  EXPECT_EQ("NO_SUCH_ICON", platform::ItemWidget(window, 10)->accessibleName().toStdString());
}

}  // namespace
}  // namespace platform_test
