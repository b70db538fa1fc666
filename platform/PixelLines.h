// PixelLines.h: the integer line walker behind every line the device contexts draw.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Geometry.h"

namespace platform {

// Calls visit(x, y) once for each pixel of the line from a up to, but not including, b
// (nothing when a == b). The pixels are a function of the two ends alone, never of
// anti-aliasing or of the order the ends are given in: the line from a to b and the line
// from b to a cover the same pixels except for the end each leaves out.
//
// The rule: along the line's major axis (x when |dx| >= |dy|, else y) every position from
// one end to the other holds exactly one pixel, the one whose minor coordinate is nearest
// the exact line; where the exact line passes midway between two pixels, the one with the
// smaller coordinate (the upper, or the left one) is taken.
template <typename Visit>
void WalkLine(Point a, Point b, Visit&& visit) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  if (dx == 0 && dy == 0) return;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  // Walk from the end with the smaller major coordinate, so that the pixels do not depend
  // on which end came first. The walk ends exactly on its far end, so b, which is left
  // out, is its first pixel when the ends were swapped and its last otherwise.
  const bool swapped = (xMajor ? dx : dy) < 0;
  const Point from = swapped ? b : a;
  const Point to = swapped ? a : b;
  const int major0 = xMajor ? from.x : from.y;
  const int n = xMajor ? to.x - from.x : to.y - from.y;  // > 0
  const int minorDelta = xMajor ? to.y - from.y : to.x - from.x;
  const int step = minorDelta < 0 ? -1 : 1;
  const long long dm = std::abs(minorDelta);  // <= n
  // e is 2n times the distance (in the walk's minor direction) from the pixel to the exact
  // line. Moving on to the next pixel is due once the line is past the midpoint; at the
  // midpoint itself the smaller coordinate wins, so an increasing walk waits (e > n) and a
  // decreasing walk moves (e >= n, that is e > n - 1). The step is taken without a branch:
  // which way it goes follows the line's slope, not a pattern a predictor could learn.
  const long long twoN = 2LL * n;
  const long long due = step > 0 ? n : n - 1;
  long long e = 0;
  int minor = xMajor ? from.y : from.x;
  const auto advance = [&] {
    e += 2 * dm;
    const int moved = e > due;
    e -= twoN * moved;
    minor += step * moved;
  };
  const int first = swapped ? 1 : 0;
  const int last = swapped ? n : n - 1;
  if (first > 0) advance();
  if (xMajor) {
    for (int i = first; i <= last; ++i) {
      visit(major0 + i, minor);
      advance();
    }
  } else {
    for (int i = first; i <= last; ++i) {
      visit(minor, major0 + i);
      advance();
    }
  }
}

// The pixels of WalkLine(a, b), in the same order, as straight stretches: run(x0, y0, x1,
// y1) for each stretch of pixels that share their minor coordinate, from (x0, y0) to
// (x1, y1) inclusive, both on the major axis's line. Each stretch's length comes from the
// walk's error term at once, so a long shallow line costs a few steps rather than one per
// pixel; only the first stretch takes a division, the others follow from its remainder.
template <typename Run>
void WalkRuns(Point a, Point b, Run&& run) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  if (dx == 0 && dy == 0) return;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const bool swapped = (xMajor ? dx : dy) < 0;
  const Point from = swapped ? b : a;
  const Point to = swapped ? a : b;
  const int major0 = xMajor ? from.x : from.y;
  const int n = xMajor ? to.x - from.x : to.y - from.y;
  const int minorDelta = xMajor ? to.y - from.y : to.x - from.x;
  const int step = minorDelta < 0 ? -1 : 1;
  const long long dm = std::abs(minorDelta);
  const long long twoN = 2LL * n;
  const long long due = step > 0 ? n : n - 1;
  // As in WalkLine: e <= due at every pixel, and the minor coordinate moves on at the first
  // step that takes e past due.
  long long e = 0;
  int minor = xMajor ? from.y : from.x;
  int i = swapped ? 1 : 0;
  const int last = swapped ? n : n - 1;
  if (i > 0) {
    e += 2 * dm;
    if (e > due) {
      e -= twoN;
      minor += step;
    }
  }
  const auto stretch = [&](int end) {
    if (xMajor) {
      run(major0 + i, minor, major0 + end, minor);
    } else {
      run(minor, major0 + i, minor, major0 + end);
    }
  };
  if (dm == 0) {
    if (i <= last) stretch(last);
    return;
  }
  // A stretch is the least k >= 1 steps with e + 2dm k > due: k = (due - e) / 2dm + 1.
  // With t = due - e = 2dm q + m, the next stretch starts at t' = m + 2n - 2dm; writing
  // 2n = 2dm Q + R, t' = 2dm (Q - 1) + m + R with m + R < 4dm, so its quotient is Q - 1 or Q
  // and its remainder m + R, less 2dm when that reaches 2dm.
  const long long d = 2 * dm;
  const long long bigQ = twoN / d;
  const long long bigR = twoN % d;
  long long q = (due - e) / d;
  long long m = (due - e) % d;
  while (i <= last) {
    const int end = static_cast<int>(std::min<long long>(i + q, last));
    stretch(end);
    minor += step;
    i = end + 1;
    const long long sum = m + bigR;
    const bool carry = sum >= d;
    q = bigQ - 1 + carry;
    m = sum - d * carry;
  }
}

}  // namespace platform
