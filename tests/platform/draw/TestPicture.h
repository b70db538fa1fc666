// TestPicture.h: small test pictures written as rows of characters, one character a pixel.
#pragma once

#include <QImage>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/DeviceContext.h"

namespace drawtest {

// '.' white, '#' black, 'g' grey 128, 'i' grey 127 (inverted grey), 'r' red, 'c' cyan,
// 'y' yellow, 'b' blue, 'G' green; any other colour reads back as '?'.
platform::Colour ColourOf(char c);
char CharOf(platform::Colour colour);

// A Format_RGB32 image from equally long rows.
QImage Picture(std::initializer_list<std::string_view> rows);
QImage Plain(int width, int height, char c);
// The rows joined by newlines, so that a failing comparison prints the two pictures.
std::string Rows(std::initializer_list<std::string_view> rows);
std::string Rows(const QImage& image);
std::string Rows(const platform::DeviceContext& dc);

}  // namespace drawtest

namespace lexigrid {
// Rectangles in failure messages, as (left, top, right, bottom).
std::ostream& operator<<(std::ostream& os, const BasicRect<int>& r);
}  // namespace lexigrid
