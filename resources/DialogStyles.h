// DialogStyles.h: the window and control styles every modal dialog of the game shares.
#pragma once

#include <cstdint>

#include "platform/DialogTemplate.h"

namespace lexigrid {

// Caption and modal frame, system-modal, no system menu or close box.
inline constexpr std::uint32_t kModalDialogStyle =
    platform::style::kPopup | platform::style::kCaption | platform::style::kModalFrame |
    platform::style::kSystemModal;
// A push button: a tab stop, never the default button.
inline constexpr std::uint32_t kDialogButtonStyle =
    platform::style::kVisible | platform::style::kTabStop;

}  // namespace lexigrid
