// IconResource.h: icons of the program's resources, found by name without regard to case.
#pragma once

#include <QPixmap>

#include <string_view>

namespace platform {

// The icon ":/icons/<name>.bmp", the name matched without regard to case; a null pixmap
// when there is none.
QPixmap LoadIcon(std::string_view name);

}  // namespace platform
