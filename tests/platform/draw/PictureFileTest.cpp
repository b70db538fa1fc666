// PictureFileTest.cpp: the game's pictures read by our own readers come out as Qt's readers
// give them, and damaged files come out as no picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <string>

#include "platform/internal/PictureFile.h"

namespace {

using platform::ReadBmp;
using platform::ReadPalettePng;

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every picture the game ships, against Qt's own reading of it.
TEST(PictureFile, EveryShippedPictureReadsAsQtReadsIt) {
  int pictures = 0;
  for (const char* folder : {"bitmaps", "icons"}) {
    const QDir dir(QStringLiteral(LEXIGRID_RESOURCES) + "/" + folder);
    for (const QString& name : dir.entryList({"*.bmp", "*.png"}, QDir::Files)) {
      const QString path = dir.filePath(name);
      const bool bmp = name.endsWith(".bmp");
      const QImage ours = bmp ? ReadBmp(Bytes(path)) : ReadPalettePng(Bytes(path));
      const QImage qt =
          QImage(path).convertToFormat(bmp ? QImage::Format_RGB32 : QImage::Format_ARGB32);
      ASSERT_FALSE(qt.isNull()) << name.toStdString();
      EXPECT_EQ(qt, ours) << name.toStdString();
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 0) << "no pictures found under " << LEXIGRID_RESOURCES;
}

TEST(PictureFile, DamagedFilesAreNoPicture) {
  const QByteArray bmp = Bytes(QStringLiteral(LEXIGRID_RESOURCES) + "/bitmaps/LG_OPEN.bmp");
  const QByteArray png = Bytes(QStringLiteral(LEXIGRID_RESOURCES) + "/icons/LOGO-48.png");
  ASSERT_FALSE(bmp.isEmpty());
  ASSERT_FALSE(png.isEmpty());
  const auto with = [](QByteArray b, int at, const QByteArray& part) {
    return b.replace(at, part.size(), part);
  };
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const Case bmps[] = {
      {"empty", QByteArray()},
      {"not a picture", QByteArray("BM\x10\0\0\0not a picture", 19)},
      {"cut short", bmp.left(bmp.size() - 1)},
      {"headers only", bmp.left(54)},
      {"no width", with(bmp, 18, QByteArray(4, '\0'))},
      {"huge height", with(bmp, 22, QByteArray("\0\0\0\x40", 4))},
      {"compressed", with(bmp, 30, QByteArray("\1\0\0\0", 4))},
      {"two bits a pixel", with(bmp, 28, QByteArray("\2\0", 2))},
      {"data beyond the file", with(bmp, 10, QByteArray("\xff\xff\0\0", 4))},
  };
  for (const Case& c : bmps) EXPECT_TRUE(ReadBmp(c.bytes).isNull()) << c.what;
  const Case pngs[] = {
      {"empty", QByteArray()},
      {"cut short", png.left(png.size() / 2)},
      {"a chunk longer than the file", with(png, 8, QByteArray("\x7f\xff\xff\xff", 4))},
      {"true colour", with(png, 25, QByteArray("\2", 1))},
      {"damaged pixels", with(png, png.indexOf("IDAT") + 10, QByteArray(8, '\x55'))},
  };
  for (const Case& c : pngs) EXPECT_TRUE(ReadPalettePng(c.bytes).isNull()) << c.what;
}

}  // namespace
