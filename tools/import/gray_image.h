#pragma once

#include <vector>

namespace nonogram::import {

// A picture reduced to "how much ink" per pixel: 0 = paper, 1 = solid ink.
// Row-major, row 0 at the top.
struct GrayImage {
  int width = 0;
  int height = 0;
  std::vector<float> ink;

  float At(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

// Ink of one straight-alpha pixel: opaque black is full ink, white or
// transparent is none, so both "black on white" and "colour on clear" art work.
inline float InkOf(float red, float green, float blue, float alpha) {
  const float luminance = 0.2126f * red + 0.7152f * green + 0.0722f * blue;
  return alpha * (1.0f - luminance);
}

}  // namespace nonogram::import
