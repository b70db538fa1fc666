// SelectionTemplates.cpp: the two puzzle selection dialogs.
// (Placeholder until the templates are written.)
#include "resources/GameTemplates.h"

namespace lexigrid {

std::span<const platform::DialogTemplate> SelectionTemplates() { return {}; }

}  // namespace lexigrid
