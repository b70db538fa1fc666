// CentreOnScreen.h: placing a top-level window at the centre of the screen.
#pragma once

#include "platform/Geometry.h"
#include "platform/Window.h"

namespace lexigrid {

// The top-left corner that puts a window of this rectangle at the centre of a screen of
// screenWidth x screenHeight: half the screen less half the window, each halving truncated.
// No clamping: a window larger than the screen gets a negative origin.
platform::Point CentredOrigin(const platform::Rect& window, int screenWidth, int screenHeight);

// Moves window (created, top-level) so that its centre is the screen's; its size and its
// place among the windows stay as they were.
void CentreOnScreen(platform::Window& window);

}  // namespace lexigrid
