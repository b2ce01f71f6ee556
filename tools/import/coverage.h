#pragma once

#include <optional>
#include <vector>

#include "gray_image.h"

namespace nonogram::import {

// Fraction of each cell of a size×size board that the picture inks.
// Row-major, row 0 at the top.
struct Coverage {
  int size = 0;
  std::vector<float> value;

  float At(int x, int y) const { return value[static_cast<std::size_t>(y) * size + x]; }
};

// Half-open pixel rectangle holding all the ink.
struct InkBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
};

// Anti-aliasing leaves faint fringes; below this a pixel does not count
// when looking for the picture's edges.
inline constexpr float kInkEdge = 0.05f;

// The smallest box holding every pixel with more than `min_ink`; nothing for
// a blank picture.
std::optional<InkBox> FindInkBox(const GrayImage& image, float min_ink = kInkEdge);

// Scales the ink box, padded to a square around its centre, onto the board
// inside a margin of `margin` cells, averaging exactly over each cell's area.
Coverage AreaAverage(const GrayImage& image, const InkBox& box, int size, int margin);

// Pixel art keeps its own grid: one pixel per cell, centred. Nothing when the
// art does not fit inside the margin.
std::optional<Coverage> PlaceAtOwnGrid(const GrayImage& image, const InkBox& box, int size,
                                       int margin);

// Averages factor×factor blocks: turns a rendering of a pixel-grid drawing
// back into one value per grid pixel.
GrayImage BlockAverage(const GrayImage& image, int factor);

}  // namespace nonogram::import
