// StartFailureTest.cpp: a start failure shows no box where nobody could close it.
#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "platform/StartFailure.h"

namespace platform_test {
namespace {

// Each case would wait for a click that never comes if a box were shown, so a fault here
// hangs the test instead of passing it.
TEST(StartFailureTest, ScriptsAndTestsGetNoBox) {
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
  struct Case {
    const char* display;
    const char* qpa;
  };
  static const Case kCases[] = {
      {":0", "offscreen"},  // a display is named, but Qt draws offscreen
      {":0", "minimal"},
      {"", ""},  // nothing to show on
  };
  for (const Case& c : kCases) {
    qputenv("DISPLAY", c.display);
    qputenv("QT_QPA_PLATFORM", c.qpa);
    qunsetenv("WAYLAND_DISPLAY");
    platform::ShowStartFailure("lexigrid", "the data folder cannot be made");
  }
  qputenv("DISPLAY", display);
  qputenv("QT_QPA_PLATFORM", qpa);
  SUCCEED();
}

}  // namespace
}  // namespace platform_test
