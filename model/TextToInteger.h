// TextToInteger.h: the one rule for numbers held as text, shared by the matcher and the line file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lexigrid {

// A whole token as a 32-bit number: an optional "+" or "-", then decimal digits with a
// magnitude of at most 2^31 - 1 (2^31 after "-", the smallest 32-bit value), or "$" and hexadecimal
// digits (0-9, A-F, a-f) with at most eight significant digits, read as a 32-bit two's-complement
// value; "-" negates. Anything else (an empty token included) is nullopt.
std::optional<std::int32_t> ParseNumberToken(std::string_view token);

// Leading blanks (byte 32 only) are passed over; the rest must be wholly a number as above.
// A text that is not gives 0, as does an empty text.
std::int32_t TextToInteger(std::string_view text);

}  // namespace lexigrid
