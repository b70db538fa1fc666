// FatalBox.h: the box of the fatal stop.
#pragma once

#include <string_view>

namespace platform {

// Shows text in a modal box above every window, with the stop icon and the caption "Error",
// and returns when the player has acknowledged it.
void ShowFatalBox(std::string_view text);

}  // namespace platform
