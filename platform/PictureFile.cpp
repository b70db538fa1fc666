// PictureFile.cpp: the game's own picture files read without Qt's image readers.
#include "platform/internal/PictureFile.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Larger than any picture of ours: a damaged size never asks for a huge image.
constexpr int kMaxSide = 4096;

// None of these three readers checks bounds: the caller must already know that the bytes from at
// onward exist. The little-endian pair serves ReadBmp, the big-endian one ReadPalettePng.
std::uint32_t Le32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t Le16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}
std::uint32_t Be32(const QByteArray& b, qsizetype at) {
  return qFromBigEndian<std::uint32_t>(b.constData() + at);
}

}  // namespace

// Checks the headers, then the palette, then the room for the rows, and only then makes the image;
// whatever it refuses comes back as a null QImage.
QImage ReadBmp(const QByteArray& bytes) {
  // The 14-byte file header and the 40-byte info header: the size test below covers all the fixed
  // fields read here, the last of which ends at byte 50.
  constexpr qsizetype kHeaders = 14 + 40;
  if (bytes.size() < kHeaders || !bytes.startsWith("BM")) return QImage();
  const std::uint32_t offset = Le32(bytes, 10);
  const std::uint32_t infoSize = Le32(bytes, 14);
  const auto width = static_cast<std::int32_t>(Le32(bytes, 18));
  const auto storedHeight = static_cast<std::int32_t>(Le32(bytes, 22));
  const std::uint16_t planes = Le16(bytes, 26);
  const std::uint16_t bits = Le16(bytes, 28);
  const std::uint32_t compression = Le32(bytes, 30);
  std::uint32_t colours = Le32(bytes, 46);
  if (infoSize < 40 || planes != 1 || width <= 0 || width > kMaxSide || storedHeight == 0 ||
      std::abs(storedHeight) > kMaxSide)
    return QImage();
  // Uncompressed only (bit fields allowed for 32 bits, read as plain blue, green, red).
  if (compression != 0 && !(compression == 3 && bits == 32)) return QImage();
  if (bits != 4 && bits != 8 && bits != 24 && bits != 32) return QImage();
  const int height = std::abs(storedHeight);
  // A positive stored height means the lowest row comes first in the file, a negative one the top
  // row.
  const bool bottomUp = storedHeight > 0;

  std::array<QRgb, 256> palette{};
  if (bits <= 8) {
    const std::uint32_t most = 1u << bits;
    // A count of 0 stands for the full palette, 16 entries at 4 bits; a larger count is cut to
    // that. Entries the file does not give stay 0, so any pixel index still finds a slot.
    if (colours == 0 || colours > most) colours = most;
    // The palette follows the info header, whose own size field is used because it may be longer
    // than 40 bytes.
    const qsizetype at = 14 + static_cast<qsizetype>(infoSize);
    if (at + 4 * static_cast<qsizetype>(colours) > bytes.size()) return QImage();
    for (std::uint32_t i = 0; i < colours; ++i) {
      const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData() + at + 4 * i);
      palette[i] = qRgb(p[2], p[1], p[0]);
    }
  }
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes.
  const qsizetype rowBytes = ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
  // Once this holds, the row loop needs no bounds checks of its own.
  if (offset > static_cast<std::uint32_t>(bytes.size()) ||
      static_cast<qsizetype>(offset) + rowBytes * height > bytes.size())
    return QImage();

  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  // A 4-bit byte is two pixels, the left one in the high half: each of the 256 bytes is
  // looked up once as both pixels, in the order they lie in a row.
  std::array<std::array<QRgb, 2>, 256> pairs{};
  if (bits == 4) {
    // Byte 0x3A becomes palette entries 3 and 10, in that order.
    for (int two = 0; two < 256; ++two) pairs[two] = {palette[two >> 4], palette[two & 0x0F]};
  }
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + offset +
                     rowBytes * (bottomUp ? height - 1 - y : y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    // One loop per depth, so that the choice is made once a row and not once a pixel.
    switch (bits) {
      case 4:
        for (int i = 0; i < width / 2; ++i) std::memcpy(out + 2 * i, pairs[in[i]].data(), 8);
        // An odd width leaves one pixel in the high half of a last byte: at width 5 the loop fills
        // pixels 0 to 3 and pixel 4 comes from in[2].
        if (width % 2 != 0) out[width - 1] = pairs[in[width / 2]][0];
        break;
      case 8:
        for (int x = 0; x < width; ++x) out[x] = palette[in[x]];
        break;
      case 24:
        for (int x = 0; x < width; ++x) out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
        break;
      default:
        for (int x = 0; x < width; ++x) out[x] = qRgb(in[4 * x + 2], in[4 * x + 1], in[4 * x]);
        break;
    }
  }
  return image;
}

// Walks the chunks to gather size, palette and compressed data, then inflates, undoes each row's
// filter and turns indices into colours. A null QImage means the file was refused.
QImage ReadPalettePng(const QByteArray& bytes) {
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  if (!bytes.startsWith(kSignature)) return QImage();
  int width = 0, height = 0;
  std::array<QRgb, 256> palette{};
  QByteArray data;
  bool header = false;
  // Twelve bytes are the least a chunk takes: length, kind and check sum, 4 each.
  for (qsizetype at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = Be32(bytes, at);
    // Compared with what is left, not added to at, so a huge length cannot wrap past the test.
    if (length > static_cast<std::uint32_t>(bytes.size() - at - 12)) return QImage();
    const QByteArray kind = bytes.mid(at + 4, 4);
    const qsizetype body = at + 8;
    if (kind == "IHDR") {
      if (length != 13) return QImage();
      width = static_cast<int>(Be32(bytes, body));
      height = static_cast<int>(Be32(bytes, body + 4));
      const auto* h = reinterpret_cast<const std::uint8_t*>(bytes.constData() + body + 8);
      // 8-bit palette, deflate, filtered per row, not interlaced.
      if (h[0] != 8 || h[1] != 3 || h[2] != 0 || h[3] != 0 || h[4] != 0) return QImage();
      if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return QImage();
      header = true;
    } else if (kind == "PLTE") {
      for (std::uint32_t i = 0; i < length / 3 && i < 256; ++i) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData() + body + 3 * i);
        palette[i] = qRgba(p[0], p[1], p[2], 255);
      }
    } else if (kind == "tRNS") {
      // Changes only the alpha of entries already read, so it relies on PLTE coming first; entries
      // past its length stay opaque.
      for (std::uint32_t i = 0; i < length && i < 256; ++i) {
        const auto alpha = static_cast<std::uint8_t>(bytes[body + i]);
        palette[i] = qRgba(qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i]), alpha);
      }
    } else if (kind == "IDAT") {
      // The compressed stream may be split over several chunks; it is inflated only when joined.
      data += bytes.mid(body, length);
    } else if (kind == "IEND") {
      break;
    }
    at = body + length + 4;  // past the chunk's check sum
  }
  if (!header || data.isEmpty()) return QImage();
  // qUncompress wants the expected size, big-endian, before the zlib stream.
  const qsizetype stride = static_cast<qsizetype>(width) + 1;
  // Each row is a filter byte and width index bytes: 10 by 4 pixels inflate to 11 * 4 = 44 bytes.
  const qsizetype expected = stride * height;
  QByteArray sized(4, '\0');
  qToBigEndian<std::uint32_t>(static_cast<std::uint32_t>(expected), sized.data());
  const QByteArray rows = qUncompress(sized + data);
  if (rows.size() != expected) return QImage();

  QImage image(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return image;
  // The row above the first counts as zeros. Filters work on palette indices, not colours.
  QByteArray previous(width, '\0');
  QByteArray current(width, '\0');
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint8_t*>(rows.constData() + stride * y);
    auto* cur = reinterpret_cast<std::uint8_t*>(current.data());
    const auto* up = reinterpret_cast<const std::uint8_t*>(previous.constData());
    const std::uint8_t* raw = in + 1;
    // One loop per filter, so that the choice is made once a row and not once a pixel.
    switch (in[0]) {
      case 0:
        std::memcpy(cur, raw, static_cast<std::size_t>(width));
        break;
      case 1:
        cur[0] = raw[0];
        // Sums wrap at 256: 250 + 10 gives 4.
        for (int x = 1; x < width; ++x) cur[x] = static_cast<std::uint8_t>(raw[x] + cur[x - 1]);
        break;
      case 2:
        for (int x = 0; x < width; ++x) cur[x] = static_cast<std::uint8_t>(raw[x] + up[x]);
        break;
      case 3:
        cur[0] = static_cast<std::uint8_t>(raw[0] + up[0] / 2);
        for (int x = 1; x < width; ++x)
          cur[x] = static_cast<std::uint8_t>(raw[x] + (cur[x - 1] + up[x]) / 2);
        break;
      case 4:
        for (int x = 0; x < width; ++x) {
          const int a = x > 0 ? cur[x - 1] : 0, b = up[x], c = x > 0 ? up[x - 1] : 0;
          const int p = a + b - c;
          const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          // The neighbour nearest to p wins, ties going to a, then b: a = 10, b = 20, c = 12 give
          // p = 18, distances 8, 2 and 6, so b.
          const int predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          cur[x] = static_cast<std::uint8_t>(raw[x] + predicted);
        }
        break;
      default:
        return QImage();
    }
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) out[x] = palette[cur[x]];
    // The finished row becomes the next one's up; the other buffer is wholly overwritten.
    std::swap(previous, current);
  }
  return image;
}

}  // namespace platform
