// GameTemplates.h: the game's dialog templates, registered with the application at start-up.
#pragma once

#include <span>

#include "platform/Application.h"
#include "platform/DialogTemplate.h"

namespace lexigrid {

// LG_BUTTON_BAR, NOTE, COMPLETE, COPYRIGHT and MORE_FUN.
std::span<const platform::DialogTemplate> ShellTemplates();
// SELECT_PUZZLE and SELECT_RESTORE_PUZZLE.
std::span<const platform::DialogTemplate> SelectionTemplates();

// Registers every template above with app.
void RegisterGameTemplates(platform::Application& app);

}  // namespace lexigrid
