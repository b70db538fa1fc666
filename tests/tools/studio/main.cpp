// main.cpp: the studio tests share one application object, on the offscreen platform, with
// settings of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Lexigrid tests"));
  QApplication::setApplicationName(QStringLiteral("studio_tests"));
  return RUN_ALL_TESTS();
}
