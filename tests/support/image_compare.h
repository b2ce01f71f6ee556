#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/picture.h"

namespace image_compare {

// Whether alpha takes part: screenshots of a window have no meaningful alpha.
enum class Channels { Colour, ColourAndAlpha };

// How far two pictures are apart: the pixels whose channels differ by more than a tolerance,
// and the largest channel difference seen.
struct ImageDifference {
  bool sameSize = false;
  long differing = 0;
  int largest = 0;
  long pixels = 0;

  double Share() const { return pixels > 0 ? static_cast<double>(differing) / pixels : 0.0; }
};

inline int PixelDifference(platform::Color32 p, platform::Color32 q, Channels channels) {
  const int colour = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
  return channels == Channels::Colour ? colour : std::max(colour, std::abs(p.a - q.a));
}

inline ImageDifference CompareImages(const platform::Picture& a, const platform::Picture& b,
                                     int channelTolerance,
                                     Channels channels = Channels::ColourAndAlpha) {
  ImageDifference d;
  d.sameSize = a.Width() == b.Width() && a.Height() == b.Height();
  if (!d.sameSize) return d;
  d.pixels = static_cast<long>(a.Pixels().size());
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const int diff = PixelDifference(a.Pixels()[i], b.Pixels()[i], channels);
    d.largest = std::max(d.largest, diff);
    if (diff > channelTolerance) ++d.differing;
  }
  return d;
}

// White where the pictures differ by more than the tolerance, black elsewhere, for a person
// looking into a failure.
inline platform::Picture DifferenceMask(const platform::Picture& a, const platform::Picture& b,
                                        int channelTolerance,
                                        Channels channels = Channels::ColourAndAlpha) {
  platform::Picture mask(a.Width(), a.Height());
  if (a.Width() != b.Width() || a.Height() != b.Height()) return mask;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const bool differs = PixelDifference(a.Pixels()[i], b.Pixels()[i], channels) > channelTolerance;
    const std::uint8_t v = differs ? 255 : 0;
    mask.MutablePixels()[i] = {v, v, v, 255};
  }
  return mask;
}

}  // namespace image_compare
