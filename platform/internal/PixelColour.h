// PixelColour.h: the one conversion between the platform's Colour and a Format_RGB32 pixel.
#pragma once

#include <QRgb>

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"

namespace platform {

// Format_RGB32 keeps 0xffRRGGBB per pixel; Colour keeps red in its lowest byte.
inline QRgb ToPixel(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Colour FromPixel(QRgb p) {
  return Rgb(static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
             static_cast<std::uint8_t>(qBlue(p)));
}
// What inverting does to a pixel, its alpha byte kept opaque (see InvertedColour).
inline QRgb InvertPixel(QRgb p) { return ToPixel(InvertedColour(FromPixel(p))) | 0xFF000000u; }

}  // namespace platform
