// TemplateControls.h: the controls of a dialog template as Qt widgets.
#pragma once

#include "platform/DialogTemplate.h"

class QWidget;

namespace platform {

class Application;
class ClientArea;

// Makes the control on client at its place in pixels, wired to send its commands and
// notifications to client's owner. Hidden when its style lacks style::kVisible.
QWidget* CreateTemplateControl(const ControlTemplate& control, ClientArea& client,
                               const Application& app);

}  // namespace platform
