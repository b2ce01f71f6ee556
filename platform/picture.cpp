/*
 * Stores a picture's pixels in one row-by-row vector and hands out the version numbers that tell
 * backends when its content changed.
 */
#include "platform/picture.h"

#include <algorithm>
#include <atomic>

namespace platform {

std::uint64_t Picture::NextVersion() {
  // Relaxed order is enough: the counter only has to give each caller a different number, it
  // guards no other data.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Negative sizes become 0, so -3 by 5 gives an empty vector; pixels_ must stay declared after both
// sizes it multiplies.
Picture::Picture(int width, int height, FilterMode filter, WrapMode wrap)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      filter_(filter),
      wrap_(wrap),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Picture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = color;
}

Color32 Picture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Picture::Fill(Color32 color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
}

}  // namespace platform
