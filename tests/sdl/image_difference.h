#pragma once

#include "platform/picture.h"
#include "tests/support/image_compare.h"

namespace sdl_test {

// How far the window's frame may be from the software renderer's picture of the same state.
// The window rasterises edges and blends with its own rounding; a real difference (a missing
// sprite, a wrong tint, flipped text) changes far more pixels than this.
inline constexpr int kChannelTolerance = 24;
inline constexpr double kMaxDifferingShare = 0.01;

// The window's alpha means nothing, so only colour is compared.
inline image_compare::ImageDifference Difference(const platform::Picture& a,
                                                 const platform::Picture& b, int tolerance) {
  return image_compare::CompareImages(a, b, tolerance, image_compare::Channels::Colour);
}

inline platform::Picture DifferenceMask(const platform::Picture& a, const platform::Picture& b,
                                        int tolerance) {
  return image_compare::DifferenceMask(a, b, tolerance, image_compare::Channels::Colour);
}

}  // namespace sdl_test
