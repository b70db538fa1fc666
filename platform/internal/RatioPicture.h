// RatioPicture.h: the drawing of a picture resource made for a screen's device pixel ratio
// (platform only).
#pragma once

#include <QImage>
#include <QString>

#include <string_view>

namespace platform {

// The picture "<folder>/<name>.bmp" (name matched without regard to case) for a surface of
// device pixel ratio `ratio`. At 1 or below: the 1x picture as it is stored. Above: the next
// larger of the drawings "<name>@2x.bmp" and "<name>@3x.bmp" (the 3x one above 3), scaled down
// smoothly to the ratio's device pixels when the ratio is not its own, with its device pixel
// ratio set, so that it covers as many logical pixels as the 1x picture. Where the larger
// drawing is missing, the 1x picture (ratio 1); a null image when there is no picture at all.
// Format_RGB32.
QImage LoadRatioPicture(const QString& folder, std::string_view name, double ratio);

}  // namespace platform
