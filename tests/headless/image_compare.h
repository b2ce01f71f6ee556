#pragma once

#include <algorithm>
#include <cstdlib>

#include "platform/picture.h"

namespace headless_test {

// How far two screenshots are apart: pixels whose channels differ by more than the
// tolerance, and the largest channel difference seen.
struct ImageDifference {
  bool sameSize = false;
  long differing = 0;
  int largest = 0;
};

inline ImageDifference CompareImages(const platform::Picture& a, const platform::Picture& b,
                                     int channelTolerance) {
  ImageDifference d;
  d.sameSize = a.Width() == b.Width() && a.Height() == b.Height();
  if (!d.sameSize) return d;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const platform::Color32 p = a.Pixels()[i];
    const platform::Color32 q = b.Pixels()[i];
    const int diff = std::max(
        {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    d.largest = std::max(d.largest, diff);
    if (diff > channelTolerance) ++d.differing;
  }
  return d;
}

}  // namespace headless_test
