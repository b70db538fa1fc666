// IconResource.h: icons of the program's resources, found by name without regard to case.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace platform {

// The icon ":/icons/<name>.bmp", the name matched without regard to case; a null pixmap
// when there is none.
QPixmap LoadIcon(std::string_view name);

// A window's icon: the icon of LoadIcon with, beside it, the larger drawings of the same
// picture, ":/icons/<name>-48.png" and "-256.png", for desktops that show windows bigger.
QIcon LoadWindowIcon(std::string_view name);

}  // namespace platform
