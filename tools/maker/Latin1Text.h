// Latin1Text.h: the game's Latin-1 texts and the UTF-8 of terminals, each way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexigrid::maker {

// The typed text in Latin-1. Valid UTF-8 is converted; nullopt when it holds a character past
// U+00FF, which the game cannot show. Text that is not valid UTF-8 is taken as Latin-1 already
// and comes back unchanged.
std::optional<std::string> Latin1FromTyped(const std::string& typed);

// A text of a game file, each byte a Latin-1 character, in UTF-8 for a terminal.
std::string Utf8FromLatin1(std::string_view latin1);

// A text for a terminal: valid UTF-8 of printable characters as it is; every control byte,
// control character (C0, DEL, C1) and byte that is not valid UTF-8 written as \xHH, so no
// text typed or read can send the terminal an escape sequence.
std::string PrintableText(std::string_view text);

}  // namespace lexigrid::maker
