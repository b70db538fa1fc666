// main.cpp: runs the tests of windows on a screen of 1.5 device pixels to each pixel, on Qt's
// offscreen platform unless told otherwise.
#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  // Before the application exists: the screen's ratio is fixed when it starts.
  qputenv("QT_SCALE_FACTOR", QByteArray("1.5"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
