// IconResource.h: icons of the program's resources, found by name without regard to case.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace platform {

// The icon ":/icons/<name>.bmp", the name matched without regard to case, drawn for a
// surface of device pixel ratio `ratio` (RatioPicture.h); a null pixmap when there is none.
QPixmap LoadIcon(std::string_view name, double ratio = 1.0);

// A window's icon: the icon of LoadIcon with, beside it, its 2x and 3x drawings and the
// larger drawings of the same picture, ":/icons/<name>-48.png" and "-256.png", for desktops
// that show windows bigger or on finer screens.
QIcon LoadWindowIcon(std::string_view name);

}  // namespace platform
