// CentreOnScreen.cpp: placing a top-level window at the centre of the screen.
#include "ui/CentreOnScreen.h"

#include "platform/Application.h"

namespace lexigrid {

platform::Point CentredOrigin(const platform::Rect& window, int screenWidth, int screenHeight) {
  const int halfWidth = screenWidth / 2;
  const int halfHeight = screenHeight / 2;
  return platform::Point{halfWidth - window.width() / 2, halfHeight - window.height() / 2};
}

void CentreOnScreen(platform::Window& window) {
  const platform::Application& app = window.app();
  const platform::Point origin =
      CentredOrigin(window.windowRect(), app.screenWidth(), app.screenHeight());
  window.moveTo(origin.x, origin.y);
}

}  // namespace lexigrid
