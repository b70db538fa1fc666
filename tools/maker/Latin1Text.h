// Latin1Text.h: a title typed on the command line, turned into the Latin-1 the game shows.
#pragma once

#include <optional>
#include <string>

namespace lexigrid::maker {

// The typed text in Latin-1. Valid UTF-8 is converted; nullopt when it holds a character past
// U+00FF, which the game cannot show. Text that is not valid UTF-8 is taken as Latin-1 already
// and comes back unchanged.
std::optional<std::string> Latin1FromTyped(const std::string& typed);

}  // namespace lexigrid::maker
