// PictureFile.h: the game's own picture files read without Qt's image readers, whose first
// use looks through every image plugin installed and loads some (platform only).
#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// An uncompressed BMP of 4, 8, 24 or 32 bits a pixel (as the art script writes them), rows
// stored bottom first or top first, as a Format_RGB32 image; a null image for anything else
// or for bytes that do not hold the whole picture.
QImage ReadBmp(const QByteArray& bytes);

// A PNG of 8-bit palette indices (as the art script writes the desktop's icons), with its
// palette's transparency, as a Format_ARGB32 image; a null image for any other kind of PNG or
// for damaged bytes.
QImage ReadPalettePng(const QByteArray& bytes);

}  // namespace platform
