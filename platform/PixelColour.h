// PixelColour.h: the one conversion between the platform's Colour and a Format_RGB32 pixel.
#pragma once

#include <QRgb>

#include "platform/Geometry.h"

namespace platform {

// Format_RGB32 keeps 0xffRRGGBB per pixel; Colour keeps red in its lowest byte.
inline QRgb ToPixel(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Colour FromPixel(QRgb p) {
  return Rgb(static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
             static_cast<std::uint8_t>(qBlue(p)));
}
// The inverse of a pixel's colour, its alpha byte kept opaque.
inline QRgb InvertPixel(QRgb p) { return p ^ 0x00FFFFFFu; }

}  // namespace platform
