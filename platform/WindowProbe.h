// WindowProbe.h: what tests and benchmarks reach inside a window that the game never does.
#pragma once

#include "platform/Geometry.h"
#include "platform/Messages.h"

class QWidget;

namespace platform {

class Window;

// Sends a message or command to the window's handlers as the platform would: a command goes to
// its id's handler, else to the Msg::Command handler, else (1 and 2) to the close request.
void Dispatch(Window& window, const Message& message);
// A pixel of an owner-drawn button's face as its last draw request left it; 0 outside the face
// or when id names no owner-drawn button.
Colour FacePixel(const Window& window, int id, int x, int y);
// The control's widget (nullptr when there is none), for tests driving real input.
QWidget* ItemWidget(const Window& window, int id);

}  // namespace platform
