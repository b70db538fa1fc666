// InfoDialog.h: the information dialogs whose templates carry all their texts.
#pragma once

#include <string_view>

#include "platform/Application.h"
#include "platform/Window.h"

namespace lexigrid {

// COPYRIGHT (the about box) or MORE_FUN, centred on the screen. Lives for one showing;
// callers beep first. parent may be nullptr: the about box at start-up is shown alone.
class InfoDialog : public platform::Window {
 public:
  InfoDialog(platform::Application& app, std::string_view templateName, platform::Window* parent);
  void setupWindow() override;
};

}  // namespace lexigrid
