// CentreOnScreen.h: placing a top-level window at the centre of the screen.
#pragma once

#include "platform/Geometry.h"
#include "platform/Window.h"

namespace lexigrid {

// The top-left corner that puts a window of this rectangle at the centre of a screen of
// screenWidth x screenHeight: half the screen less half the window, each halving truncated.
// No clamping: a window larger than the screen gets a negative origin.
platform::Point CentredOrigin(const platform::Rect& window, int screenWidth, int screenHeight);

// Where a window of this rectangle goes: centred as above when it fits inside available (the
// screen without the desktop's panels), else with its frame at available's top-left corner,
// so that its top-left corner, its caption and its close box stay on the screen.
struct Placement {
  platform::Point origin;
  bool frameAtCorner = false;  // origin is the frame's corner, not the client area's
  friend bool operator==(const Placement&, const Placement&) = default;
};
Placement PlaceOnScreen(const platform::Rect& window, int screenWidth, int screenHeight,
                        const platform::Rect& available);

// Moves window (created, top-level) to its place by PlaceOnScreen: centred on the screen
// when it fits; its size and its place among the windows stay as they were.
void CentreOnScreen(platform::Window& window);

}  // namespace lexigrid
