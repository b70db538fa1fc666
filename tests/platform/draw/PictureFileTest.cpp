// PictureFileTest.cpp: the game's pictures read by our own readers come out as Qt's readers
// give them, and damaged files come out as no picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/internal/PictureFile.h"

namespace {

using platform::ReadBmp;
using platform::ReadPalettePng;

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A chunk of a PNG file: its length, kind, body and check sum.
QByteArray Chunk(const char* kind, const QByteArray& body) {
  QByteArray chunk;
  const auto be32 = [&chunk](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) chunk += static_cast<char>((v >> shift) & 0xFF);
  };
  be32(static_cast<std::uint32_t>(body.size()));
  const QByteArray summed = QByteArray(kind, 4) + body;
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : summed) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  chunk += summed;
  be32(crc ^ 0xFFFFFFFFu);
  return chunk;
}

// An 8-bit palette PNG of the given rows of palette indices, every row filtered with filter.
QByteArray PalettePng(const std::vector<std::vector<int>>& rows, int filter) {
  const int width = static_cast<int>(rows[0].size());
  const int height = static_cast<int>(rows.size());
  QByteArray header;
  for (const int v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((v >> shift) & 0xFF);
  }
  header += QByteArray("\x08\x03\0\0\0", 5);
  QByteArray palette;
  for (int i = 0; i < 256; ++i) {
    palette += static_cast<char>(i);
    palette += static_cast<char>(255 - i);
    palette += static_cast<char>((i * 7) & 0xFF);
  }
  QByteArray filtered;
  for (int y = 0; y < height; ++y) {
    filtered += static_cast<char>(filter);
    for (int x = 0; x < width; ++x) {
      const int a = x > 0 ? rows[y][x - 1] : 0, b = y > 0 ? rows[y - 1][x] : 0;
      const int c = x > 0 && y > 0 ? rows[y - 1][x - 1] : 0;
      const int p = a + b - c;
      const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      const int predicted[] = {0, a, b, (a + b) / 2,
                               (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c)};
      filtered += static_cast<char>((rows[y][x] - predicted[filter]) & 0xFF);
    }
  }
  // qCompress puts the length before the zlib stream, which PNG does not have.
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
         Chunk("PLTE", palette) + Chunk("IDAT", qCompress(filtered).mid(4)) +
         Chunk("IEND", QByteArray());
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

// The shipped pictures use no row filter: each of the five, on rows whose neighbours differ, so
// that a filter reading the wrong neighbour shows.
TEST(PictureFile, EveryRowFilterReadsAsQtReadsIt) {
  const std::vector<std::vector<int>> rows = {
      {0, 200, 17, 255, 3}, {9, 250, 250, 1, 128}, {77, 0, 255, 254, 60}, {1, 2, 3, 4, 5}};
  for (int filter = 0; filter <= 4; ++filter) {
    const QByteArray png = PalettePng(rows, filter);
    const QImage qt = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(qt.isNull()) << "filter " << filter;
    EXPECT_EQ(qt, ReadPalettePng(png)) << "filter " << filter;
  }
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
