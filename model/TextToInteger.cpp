// TextToInteger.cpp: numbers held as text: decimal with an optional sign, or "$" hexadecimal.
#include "model/TextToInteger.h"

namespace lexigrid {

std::optional<std::int32_t> ParseNumberToken(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  std::uint32_t magnitude = 0;
  if (i < token.size() && token[i] == '$') {
    ++i;
    if (i == token.size()) return std::nullopt;
    int significant = 0;
    for (; i < token.size(); ++i) {
      const char c = token[i];
      std::uint32_t digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
      } else {
        return std::nullopt;
      }
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) return std::nullopt;
      magnitude = (magnitude << 4) | digit;
    }
  } else {
    if (i == token.size()) return std::nullopt;
    // Checked before each step, so a long run of digits can never wrap back into range. A
    // negative number may reach 2^31: the smallest 32-bit value is written in decimal when a
    // progress file is saved, and must read back.
    const std::uint32_t kMaxMagnitude = negative ? 0x80000000u : 0x7FFFFFFFu;
    for (; i < token.size(); ++i) {
      const char c = token[i];
      if (c < '0' || c > '9') return std::nullopt;
      const auto digit = static_cast<std::uint32_t>(c - '0');
      if (magnitude > (kMaxMagnitude - digit) / 10) return std::nullopt;
      magnitude = magnitude * 10 + digit;
    }
  }
  // Two's-complement wrap, so "$FFFFFFFF" is -1 and "-$80000000" stays the smallest value.
  const std::uint32_t bits = negative ? (0u - magnitude) : magnitude;
  return static_cast<std::int32_t>(bits);
}

std::int32_t TextToInteger(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  if (start == text.size()) return 0;
  return ParseNumberToken(text.substr(start)).value_or(0);
}

}  // namespace lexigrid
