// StartFailure.h: telling a player why the game could not start, when no terminal may be there.
#pragma once

#include <string_view>

namespace platform {

// A game started from a desktop menu has nobody reading its standard error. When a display is
// there to show it on, text appears in a box with the stop icon and the caption "Lexigrid", and
// this returns once the player has closed it. With no display, or on Qt's offscreen and minimal
// platforms (tests and scripts), it shows nothing and returns at once: the caller has written
// the text to standard error already. Call it only while no Application exists.
void ShowStartFailure(std::string_view program, std::string_view text);

}  // namespace platform
