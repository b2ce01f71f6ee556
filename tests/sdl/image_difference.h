#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/picture.h"

namespace sdl_test {

// How far the window's frame may be from the software renderer's picture of the same state.
// The window rasterises edges and blends with its own rounding; a real difference (a missing
// sprite, a wrong tint, flipped text) changes far more pixels than this.
inline constexpr int kChannelTolerance = 24;
inline constexpr double kMaxDifferingShare = 0.01;

// Pixels whose colour channels differ by more than a tolerance, and the largest difference.
struct ImageDifference {
  bool sameSize = false;
  long differing = 0;
  int largest = 0;
};

inline ImageDifference Difference(const platform::Picture& a, const platform::Picture& b,
                                  int tolerance) {
  ImageDifference d;
  d.sameSize = a.Width() == b.Width() && a.Height() == b.Height();
  if (!d.sameSize) return d;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const platform::Color32 p = a.Pixels()[i];
    const platform::Color32 q = b.Pixels()[i];
    const int diff = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    d.largest = std::max(d.largest, diff);
    if (diff > tolerance) ++d.differing;
  }
  return d;
}

// White where the pictures differ by more than the tolerance, black elsewhere, for a person
// looking into a failure.
inline platform::Picture DifferenceMask(const platform::Picture& a, const platform::Picture& b,
                                        int tolerance) {
  platform::Picture mask(a.Width(), a.Height());
  if (a.Width() != b.Width() || a.Height() != b.Height()) return mask;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const platform::Color32 p = a.Pixels()[i];
    const platform::Color32 q = b.Pixels()[i];
    const int diff = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    const std::uint8_t v = diff > tolerance ? 255 : 0;
    mask.MutablePixels()[i] = {v, v, v, 255};
  }
  return mask;
}

}  // namespace sdl_test
