// Latin1Text.cpp: typed UTF-8 into Latin-1 bytes, and Latin-1 bytes into UTF-8 for showing.
#include "tools/maker/Latin1Text.h"

#include <cstdint>

namespace lexigrid::maker {

namespace {

// The code points of text when it is well-formed UTF-8 (no overlong forms, no surrogates);
// nullopt otherwise.
std::optional<std::u32string> DecodeUtf8(const std::string& text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1, point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, point = lead & 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return std::nullopt;
    }
    points += point;
    i += length;
  }
  return points;
}

}  // namespace

std::optional<std::string> Latin1FromTyped(const std::string& typed) {
  const std::optional<std::u32string> points = DecodeUtf8(typed);
  if (!points) return typed;
  std::string latin1;
  for (const char32_t point : *points) {
    if (point > 0xFF) return std::nullopt;
    latin1 += static_cast<char>(static_cast<unsigned char>(point));
  }
  return latin1;
}

std::string Utf8FromLatin1(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

}  // namespace lexigrid::maker
