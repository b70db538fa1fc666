// UserFilesTest.cpp: the folder and the PDF name the studio's file dialogs offer.
#include <gtest/gtest.h>

#include <QDir>

#include <string>

#include "tests/support/TempFolder.h"
#include "tools/studio/UserFiles.h"

namespace lexigrid::studio {
namespace {

TEST(PdfPathFor, IsTheTitleAsAFileNameInTheFolder) {
  struct Case {
    const char* title;
    const char* path;
  };
  // clang-format off
  const Case kCases[] = {
      {"Fruit week", "/home/t/Documents/Fruit week.pdf"},
      // A title is no path: its slashes do not lead into folders that are not there.
      {"Week 1/2", "/home/t/Documents/Week 1-2.pdf"},
      {"..\\up", "/home/t/Documents/..-up.pdf"},
      {"  ", "/home/t/Documents/puzzle.pdf"},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(c.path, PdfPathFor(QStringLiteral("/home/t/Documents"), c.title).toStdString())
        << c.title;
  }
}

TEST(UserFilesFolder, IsNotTheWorkingFolderTheStudioRunsIn) {
  testsupport::TempFolder data{"user-files"};
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(data.root().string())));
  const QString offered = UserFilesFolder();
  QDir::setCurrent(before);
  EXPECT_NE(QString::fromStdString(data.root().string()), offered);
  EXPECT_TRUE(QDir(offered).exists()) << offered.toStdString();
  EXPECT_TRUE(QDir::isAbsolutePath(offered)) << offered.toStdString();
}

}  // namespace
}  // namespace lexigrid::studio
