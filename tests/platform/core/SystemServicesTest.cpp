// SystemServicesTest.cpp: the beep, the screen's size, and the dialog base units.
#include <QGuiApplication>
#include <QScreen>

#include "PlatformFixture.h"
#include "platform/Messages.h"

namespace platform_test {
namespace {

using SystemServicesTest = PlatformTest;

TEST_F(SystemServicesTest, EveryBeepGoesThroughOneFunctionWithItsType) {
  std::vector<unsigned> beeps;
  // The hook stands in for the sound and records each type as messageBeep received it, in call
  // order.
  app.setBeepHook([&](unsigned type) { beeps.push_back(type); });
  app.messageBeep(platform::kBeepDefault);
  app.messageBeep(platform::kBeepQuestion);
  EXPECT_EQ((std::vector<unsigned>{0, 32}), beeps);
}

TEST_F(SystemServicesTest, TheScreenSizeIsTheRealOneUnlessPinned) {
  const QRect real = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(real.width(), app.screenWidth());
  EXPECT_EQ(real.height(), app.screenHeight());
  app.overrideScreenSize(640, 480);
  EXPECT_EQ(640, app.screenWidth());
  EXPECT_EQ(480, app.screenHeight());
  // A size of 0 x 0 removes the pin, and the real screen's measures are reported again.
  app.overrideScreenSize(0, 0);
  EXPECT_EQ(real.width(), app.screenWidth());
}

TEST_F(SystemServicesTest, TheBaseUnitsStartAtEightBySixteen) {
  EXPECT_EQ(8, app.dialogBaseX());
  EXPECT_EQ(16, app.dialogBaseY());
  // Horizontal units are scaled by baseX / 4 and vertical ones by baseY / 8: 316 * 8 / 4 = 632 and
  // 229 * 16 / 8 = 458.
  EXPECT_EQ(632, app.toPixelsX(316));
  EXPECT_EQ(458, app.toPixelsY(229));
  app.setDialogBaseUnits(0, -3);  // refused: units stay as they were
  EXPECT_EQ(8, app.dialogBaseX());
  EXPECT_EQ(16, app.dialogBaseY());
}

}  // namespace
}  // namespace platform_test
