// SystemFont.h: the platform's one font, for control texts and DeviceContext::drawText.
#pragma once

#include <QFont>

namespace platform {

// DejaVu Sans Bold at 12 pixels: one line is 14 pixels tall (well inside the 16-pixel line
// of the base units 8 x 16) and the average character about 8 pixels wide. Only platform
// .cpp files use it; the game sees the font through the controls and drawText.
QFont SystemFont();

}  // namespace platform
