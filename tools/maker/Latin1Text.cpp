// Latin1Text.cpp: typed UTF-8 into Latin-1 bytes, and Latin-1 bytes into UTF-8 for showing.
#include "tools/maker/Latin1Text.h"

#include <cstdint>

namespace lexigrid::maker {

namespace {

// The length of the valid UTF-8 sequence at text's start and its code point; 0 when none.
std::size_t Utf8Sequence(std::string_view text, char32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // The smallest code point that needs this many bytes; anything below it is an overlong form.
  char32_t least = 0;
  if (lead < 0x80) {
    point = lead;
    // ASCII is complete in one byte and needs none of the checks below.
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads 0xC0 and 0xC1 are left out because they could only encode points below 0x80.
    length = 2;
    point = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, and this keeps byte(i) below within the
  // text.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
    point = (point << 6) | (byte(i) & 0x3F);
  }
  // E0 80 AF decodes to 0x2F, below 0x800, and is refused; so are ED A0 80 (0xD800, a surrogate)
  // and F4 90 80 80 (0x110000, past the last code point).
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

// The code points of text when it is well-formed UTF-8 (no overlong forms, no surrogates);
// nullopt otherwise.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string points;
  while (!text.empty()) {
    char32_t point = 0;
    const std::size_t length = Utf8Sequence(text, point);
    if (length == 0) return std::nullopt;
    points += point;
    text.remove_prefix(length);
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
      // The top two bits go into the lead byte and the low six into the next: 0xE9 becomes C3 A9.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t point = 0;
    const std::size_t length = Utf8Sequence(text, point);
    const bool control = point < 0x20 || (point >= 0x7F && point <= 0x9F);
    // A failed sequence may leave a partial value in point, but length 0 already sends it here.
    if (length == 0 || control) {
      const auto byte = static_cast<unsigned char>(text[0]);
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
      // Only one byte is dropped, even for a two-byte control character. C2 85 (U+0085) prints
      // \xC2, then the 85 left over is no valid lead and prints \x85.
      text.remove_prefix(1);
    } else {
      shown.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  return shown;
}

}  // namespace lexigrid::maker
