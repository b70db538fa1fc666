// WindowProbe.cpp: what tests and benchmarks reach inside a window that the game never does.
#include "platform/WindowProbe.h"

#include "platform/Window.h"
#include "platform/internal/WindowImpl.h"

namespace platform {

void Dispatch(Window& window, const Message& message) {
  Window::Impl::Of(window).messages.deliver(message);
}

Colour FacePixel(const Window& window, int id, int x, int y) {
  return Window::Impl::Of(window).controls.facePixel(id, x, y);
}

QWidget* ItemWidget(const Window& window, int id) {
  const WindowControls::Item* item = Window::Impl::Of(window).controls.find(id);
  return item ? item->widget.data() : nullptr;
}

}  // namespace platform
