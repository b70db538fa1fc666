// ResourceLookup.h: finding a file of the program's resources by name without regard to case.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace platform {

// The path of the resource "<folder>/<name><suffix>" (folder such as ":/bitmaps"), the name
// and suffix matched without regard to case, as the resource table's capitals and the game's
// mixed-case names must meet; an empty string when there is none or name is empty.
QString FindResource(const QString& folder, std::string_view name, const QString& suffix);

// The bytes of the file at path (a resource path such as ":/bitmaps/LG_OPEN.bmp", or a path
// of the file system); empty when it cannot be read. A resource stored uncompressed is handed
// over where it lies in the program, without a copy.
QByteArray ResourceBytes(const QString& path);

}  // namespace platform
