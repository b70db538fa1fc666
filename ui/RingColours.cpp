// RingColours.cpp: stepping through the ring colour cycle.
#include "ui/RingColours.h"

namespace lexigrid {

std::int16_t NextRingColourIndex(std::int16_t index) {
  if (index < 1 || index >= kRingColourCount) return 1;
  return static_cast<std::int16_t>(index + 1);
}

Colour RingColourAt(std::int16_t index) {
  if (index < 1 || index > kRingColourCount) return kRingColourCycle[0];
  return kRingColourCycle[static_cast<std::size_t>(index - 1)];
}

}  // namespace lexigrid
