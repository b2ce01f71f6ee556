/*
 * Turns a picture's ink into per-cell coverage of a square board. FindInkBox trims the blank
 * border, and its box then feeds either AreaAverage, which rescales to fit, or PlaceAtOwnGrid,
 * which copies one pixel to one cell. BlockAverage works a step earlier, shrinking an enlarged
 * rendering to one value per grid unit. The functions share no state and return fresh images or
 * boards.
 */
#include "coverage.h"

#include <algorithm>
#include <cmath>

namespace nonogram::import {
namespace {

// Length of the overlap of pixel [p, p+1) with the interval [a, b).
double Overlap(int p, double a, double b) {
  // The clamp turns a gap, which would come out negative, into zero. For p = 2 and [2.5, 4) this
  // gives min(3, 4) - max(2, 2.5) = 0.5.
  return std::max(0.0, std::min<double>(p + 1, b) - std::max<double>(p, a));
}

}  // namespace

std::optional<InkBox> FindInkBox(const GrayImage& image, float min_ink) {
  // Starts inverted, so the first inked pixel sets all four edges; with no ink x1 stays 0 and the
  // check below reports a blank.
  InkBox box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) > min_ink) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x + 1);
        box.y1 = std::max(box.y1, y + 1);
      }
    }
  }
  if (box.x1 <= box.x0 || box.y1 <= box.y0) return std::nullopt;
  return box;
}

Coverage AreaAverage(const GrayImage& image, const InkBox& box, int size, int margin) {
  Coverage out;
  out.size = size;
  out.value.assign(static_cast<std::size_t>(size) * size, 0.0f);
  const int inner = size - 2 * margin;
  if (inner <= 0) return out;
  const double side = std::max(box.Width(), box.Height());
  // The shorter side is padded evenly. A box 4 wide and 2 high at the origin gives side 4 and top
  // -1, so the square may reach outside the image.
  const double left = box.x0 + (box.Width() - side) / 2.0;
  const double top = box.y0 + (box.Height() - side) / 2.0;
  const double cell = side / inner;

  for (int cy = 0; cy < inner; ++cy) {
    const double ya = top + cy * cell;
    const double yb = ya + cell;
    // Clamping keeps At within the image. Parts of a cell outside it add no ink but still count in
    // the cell * cell divisor, so they act as paper.
    const int py0 = std::max(0, static_cast<int>(std::floor(ya)));
    const int py1 = std::min(image.height, static_cast<int>(std::ceil(yb)));
    for (int cx = 0; cx < inner; ++cx) {
      const double xa = left + cx * cell;
      const double xb = xa + cell;
      const int px0 = std::max(0, static_cast<int>(std::floor(xa)));
      const int px1 = std::min(image.width, static_cast<int>(std::ceil(xb)));
      double sum = 0.0;
      for (int py = py0; py < py1; ++py) {
        const double wy = Overlap(py, ya, yb);
        for (int px = px0; px < px1; ++px) sum += image.At(px, py) * wy * Overlap(px, xa, xb);
      }
      out.value[static_cast<std::size_t>(cy + margin) * size + (cx + margin)] =
          static_cast<float>(sum / (cell * cell));
    }
  }
  return out;
}

std::optional<Coverage> PlaceAtOwnGrid(const GrayImage& image, const InkBox& box, int size,
                                       int margin) {
  const int inner = size - 2 * margin;
  if (box.Width() > inner || box.Height() > inner) return std::nullopt;
  Coverage out;
  out.size = size;
  out.value.assign(static_cast<std::size_t>(size) * size, 0.0f);
  // An odd spare cell goes to the right or bottom: width 7 on size 10 leaves 1 cell left and 2
  // right.
  const int left = (size - box.Width()) / 2;
  const int top = (size - box.Height()) / 2;
  for (int y = 0; y < box.Height(); ++y) {
    for (int x = 0; x < box.Width(); ++x) {
      out.value[static_cast<std::size_t>(top + y) * size + (left + x)] =
          image.At(box.x0 + x, box.y0 + y);
    }
  }
  return out;
}

GrayImage BlockAverage(const GrayImage& image, int factor) {
  GrayImage out;
  if (factor <= 0) return out;
  // Integer division drops an incomplete last block: 17 pixels at factor 8 give 2 values.
  out.width = image.width / factor;
  out.height = image.height / factor;
  out.ink.assign(static_cast<std::size_t>(out.width) * out.height, 0.0f);
  const float area = static_cast<float>(factor * factor);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      float sum = 0.0f;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) sum += image.At(x * factor + dx, y * factor + dy);
      }
      out.ink[static_cast<std::size_t>(y) * out.width + x] = sum / area;
    }
  }
  return out;
}

}  // namespace nonogram::import
