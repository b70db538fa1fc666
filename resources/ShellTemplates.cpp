// ShellTemplates.cpp: the main window's template and the notes and information dialogs.
// (Placeholder until the templates are written.)
#include "resources/GameTemplates.h"

namespace lexigrid {

std::span<const platform::DialogTemplate> ShellTemplates() { return {}; }

}  // namespace lexigrid
