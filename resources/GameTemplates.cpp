// GameTemplates.cpp: registers the game's dialog templates with the application.
#include "resources/GameTemplates.h"

namespace lexigrid {

void RegisterGameTemplates(platform::Application& app) {
  app.registerTemplates(ShellTemplates());
  app.registerTemplates(SelectionTemplates());
}

}  // namespace lexigrid
