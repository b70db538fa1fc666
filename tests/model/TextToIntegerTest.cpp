// TextToIntegerTest.cpp: number tokens and the text-to-integer rule shared by matcher and files.
#include "model/TextToInteger.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace lexigrid {
namespace {

struct TokenCase {
  std::string_view token;
  std::optional<std::int32_t> value;  // nullopt: not a number
};

const TokenCase kTokens[] = {
    // Decimal, with and without sign.
    {"0", 0},
    {"42", 42},
    {"+7", 7},
    {"-7", -7},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483647", -2147483647},
    // The smallest value reads back as the line file writes it.
    {"-2147483648", INT32_MIN},
    // A magnitude past 2^31 - 1 (past 2^31 when negative), including runs long enough to
    // wrap a 32-bit accumulator.
    {"2147483648", std::nullopt},
    {"+2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"4294967296", std::nullopt},
    {"4294967300", std::nullopt},
    {"99999999999999999999", std::nullopt},
    // Hexadecimal after "$", either case, read as 32-bit two's complement.
    {"$1F", 31},
    {"$1f", 31},
    {"-$1", -1},
    {"+$10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"-$80000000", INT32_MIN},
    // Leading zeros are not significant digits; a ninth significant digit is too many.
    {"$000000001", 1},
    {"$00000000FFFFFFFF", -1},
    {"$123456789", std::nullopt},
    // Anything that is not wholly a number.
    {"", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"-$", std::nullopt},
    {"4x2", std::nullopt},
    {"A", std::nullopt},
    {"$G", std::nullopt},
    {"$-1", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"1$", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
};

TEST(ParseNumberToken, TokenTable) {
  for (const auto& t : kTokens)
    EXPECT_EQ(t.value, ParseNumberToken(t.token)) << '"' << t.token << '"';
}

struct TextCase {
  std::string_view text;
  std::int32_t value;
};

// clang-format off
const TextCase kTexts[] = {
    // Leading blanks are passed over.
    {"12", 12},
    {"  12", 12},
    {"   -$A", -10},
    // Only byte 32 counts as a blank.
    {"\t12", 0},
    // Anything after the number, a trailing blank included, spoils it.
    {"12 ", 0},
    {"12a", 0},
    // Nothing left, or not a number at all.
    {"", 0},
    {"   ", 0},
    {"A", 0},
    {"+", 0},
    {"2147483648", 0},
    // Embedded zero byte.
    {std::string_view("1\0" "2", 3), 0},
};
// clang-format on

TEST(TextToInteger, TextTable) {
  for (const auto& t : kTexts) EXPECT_EQ(t.value, TextToInteger(t.text)) << '"' << t.text << '"';
}

}  // namespace
}  // namespace lexigrid
