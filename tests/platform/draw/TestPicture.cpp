// TestPicture.cpp: small test pictures written as rows of characters.
#include "TestPicture.h"

#include <utility>

namespace drawtest {

namespace {

using platform::Rgb;

// Characters become coloured pixels and pixels become characters again, so tests can state a
// picture as rows of text. This one table serves both directions, and both lookups take the first
// match, so a character or a colour entered twice would no longer survive the round trip. Rows are
// joined by line breaks with none at the end, whether they come from text, an image or a context.
constexpr std::pair<char, platform::Colour> kPalette[] = {
    {'.', Rgb(255, 255, 255)}, {'#', Rgb(0, 0, 0)},     {'g', Rgb(128, 128, 128)},
    {'i', Rgb(127, 127, 127)}, {'r', Rgb(255, 0, 0)},   {'c', Rgb(0, 255, 255)},
    {'y', Rgb(255, 255, 0)},   {'b', Rgb(0, 0, 255)},   {'G', Rgb(0, 255, 0)},
    {'s', Rgb(192, 192, 192)}, {'t', Rgb(0, 128, 128)},
};

}  // namespace

platform::Colour ColourOf(char c) {
  for (const auto& [ch, colour] : kPalette) {
    if (ch == c) return colour;
  }
  // This colour is not in the table, so a mistyped character reads back as '?' and does not pass
  // for a real colour.
  return Rgb(1, 2, 3);
}

char CharOf(platform::Colour colour) {
  for (const auto& [ch, value] : kPalette) {
    if (value == colour) return ch;
  }
  return '?';
}

QImage Picture(std::initializer_list<std::string_view> rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows.begin()->size());
  QImage image(width, height, QImage::Format_RGB32);
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < width; ++x) {
      // The first row sets the width; at() throws if a later row is shorter, while extra
      // characters in a longer one are ignored.
      const platform::Colour c = ColourOf(row.at(static_cast<std::size_t>(x)));
      // Colour keeps red in its low byte and QRgb keeps blue there, so the parts are taken out and
      // packed again.
      image.setPixel(x, y, qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)));
    }
    ++y;
  }
  return image;
}

QImage Plain(int width, int height, char c) {
  QImage image(width, height, QImage::Format_RGB32);
  const platform::Colour colour = ColourOf(c);
  image.fill(qRgb(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour)));
  return image;
}

std::string Rows(std::initializer_list<std::string_view> rows) {
  std::string out;
  for (std::string_view row : rows) {
    if (!out.empty()) out += '\n';
    out += row;
  }
  return out;
}

std::string Rows(const QImage& image) {
  std::string out;
  for (int y = 0; y < image.height(); ++y) {
    if (y > 0) out += '\n';
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      out += CharOf(Rgb(static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                        static_cast<std::uint8_t>(qBlue(p))));
    }
  }
  return out;
}

// Reads through the context's own pixel(), so a test can look at the surface without touching the
// image.
std::string Rows(const platform::DeviceContext& dc) {
  std::string out;
  for (int y = 0; y < dc.height(); ++y) {
    if (y > 0) out += '\n';
    for (int x = 0; x < dc.width(); ++x) out += CharOf(dc.pixel(x, y));
  }
  return out;
}

}  // namespace drawtest

// The qualified name requires an earlier declaration inside namespace lexigrid. {1, 1, 5, 2}
// prints as (1, 1, 5, 2).
std::ostream& lexigrid::operator<<(std::ostream& os, const BasicRect<int>& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
