// InvertedColourTest.cpp: inverting swaps palette partners, so lines show on the grey board.
#include <gtest/gtest.h>

#include "platform/DeviceContext.h"

namespace {

using platform::Colour;
using platform::InvertedColour;
using platform::Rgb;

struct InversionCase {
  const char* name;
  Colour colour;
  Colour inverted;
};

constexpr InversionCase kInversions[] = {
    // The board, its letters and the window: each becomes clearly different.
    {"board grey to silver", Rgb(128, 128, 128), Rgb(192, 192, 192)},
    {"black letters to white", Rgb(0, 0, 0), Rgb(255, 255, 255)},
    {"white window to black", Rgb(255, 255, 255), Rgb(0, 0, 0)},
    // Ring colours and the dark palette colours pair up across the palette.
    {"cyan to dark red", Rgb(0, 255, 255), Rgb(128, 0, 0)},
    {"red to teal", Rgb(255, 0, 0), Rgb(0, 128, 128)},
    {"yellow to navy", Rgb(255, 255, 0), Rgb(0, 0, 128)},
    {"green to purple", Rgb(0, 255, 0), Rgb(128, 0, 128)},
    {"blue to olive", Rgb(0, 0, 255), Rgb(128, 128, 0)},
    // Colours outside the palette take their complement, unless it lies in the palette.
    {"other colour to its complement", Rgb(10, 20, 30), Rgb(245, 235, 225)},
    {"complement of grey stays", Rgb(127, 127, 127), Rgb(127, 127, 127)},
    {"complement of silver stays", Rgb(63, 63, 63), Rgb(63, 63, 63)},
};

TEST(InvertedColour, SwapsPalettePartners) {
  for (const InversionCase& c : kInversions) {
    EXPECT_EQ(c.inverted, InvertedColour(c.colour)) << c.name;
  }
}

// Every colour comes back after two inversions (a coarse walk through the whole cube, plus
// every value next to a palette level, where complements meet the palette).
TEST(InvertedColour, TwiceGivesBackEveryColour) {
  const int levels[] = {0, 1, 62, 63, 64, 126, 127, 128, 129, 191, 192, 193, 254, 255};
  for (int r : levels) {
    for (int g : levels) {
      for (int b : levels) {
        const Colour c = Rgb(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                             static_cast<std::uint8_t>(b));
        EXPECT_EQ(c, InvertedColour(InvertedColour(c))) << r << "," << g << "," << b;
      }
    }
  }
}

}  // namespace
