// fuzz_text_to_integer.cpp: any text as a number held as text, against a plain reading of the
// number rule.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "model/TextToInteger.h"

using namespace lexigrid;

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The number rule read straight from its words, in 64-bit arithmetic: a sign, then decimal
// digits up to 2^31 - 1 (2^31 after "-"), or "$" and at most eight significant hex digits.
std::optional<std::int32_t> Reference(std::string_view token) {
  std::size_t at = 0;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) negative = token[at++] == '-';
  if (at < token.size() && token[at] == '$') {
    ++at;
    if (at == token.size()) return std::nullopt;
    std::uint64_t value = 0;
    int significant = 0;
    for (; at < token.size(); ++at) {
      const int digit = HexDigit(token[at]);
      if (digit < 0) return std::nullopt;
      if (value != 0 || digit != 0) ++significant;
      if (significant > 8) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - value : value);
    return static_cast<std::int32_t>(bits);
  }
  if (at == token.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; at < token.size(); ++at) {
    if (token[at] < '0' || token[at] > '9') return std::nullopt;
    value = value * 10 + (token[at] - '0');
    if (value > (std::int64_t{1} << 31)) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> token = ParseNumberToken(text);
  if (token != Reference(text)) fuzz::Broken("a token read otherwise than the number rule says");
  std::string_view rest = text;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (TextToInteger(text) != Reference(rest).value_or(0))
    fuzz::Broken("a text read otherwise than the number rule says");
  // What the progress file writes reads back as the same value.
  if (token && ParseNumberToken(std::to_string(*token)) != token)
    fuzz::Broken("a written number does not read back");
  return 0;
}
