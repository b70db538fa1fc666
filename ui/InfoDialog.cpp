// InfoDialog.cpp: the about box and the more-puzzles dialog.
#include "ui/InfoDialog.h"

#include "ui/CentreOnScreen.h"

namespace lexigrid {

InfoDialog::InfoDialog(platform::Application& app, std::string_view templateName,
                       platform::Window* parent)
    : platform::Window(app, templateName, parent) {}

void InfoDialog::setupWindow() { CentreOnScreen(*this); }

}  // namespace lexigrid
