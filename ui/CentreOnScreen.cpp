// CentreOnScreen.cpp: placing a top-level window at the centre of the screen.
#include "ui/CentreOnScreen.h"

#include "platform/Application.h"

namespace lexigrid {

// Works out the position from plain rectangles and sizes, so that only CentreOnScreen reads the
// live window and screen and moves anything.
platform::Point CentredOrigin(const platform::Rect& window, int screenWidth, int screenHeight) {
  const int halfWidth = screenWidth / 2;
  const int halfHeight = screenHeight / 2;
  // A 301 x 200 window on a 1024 x 768 screen gets x = 512 - 150 = 362 and y = 384 - 100 = 284.
  return platform::Point{halfWidth - window.width() / 2, halfHeight - window.height() / 2};
}

Placement PlaceOnScreen(const platform::Rect& window, int screenWidth, int screenHeight,
                        const platform::Rect& available) {
  // An exact fit still counts as fitting; being too large in one direction is enough for the
  // corner.
  if (window.width() > available.width() || window.height() > available.height()) {
    return Placement{platform::Point{available.left, available.top}, true};
  }
  return Placement{CentredOrigin(window, screenWidth, screenHeight), false};
}

void CentreOnScreen(platform::Window& window) {
  const platform::Application& app = window.app();
  const Placement place = PlaceOnScreen(window.windowRect(), app.screenWidth(), app.screenHeight(),
                                        app.availableArea());
  if (place.frameAtCorner) {
    window.moveFrameTo(place.origin.x, place.origin.y);
  } else {
    window.moveTo(place.origin.x, place.origin.y);
  }
}

}  // namespace lexigrid
