#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"

namespace platform {

enum class FilterMode { Nearest, Bilinear };
enum class WrapMode { Clamp, Repeat };

// A W×H picture of 8-bit RGBA pixels without mip levels. Pixel (0, 0) is the bottom-left
// corner, y counts upwards. Pixel changes reach the screen after Apply(): backends compare
// Version() with the version they uploaded last. Versions are unique across all pictures of
// the run, so a cache keyed by address never mistakes a new picture for a freed one.
class Picture {
 public:
  Picture(int width, int height, FilterMode filter = FilterMode::Nearest,
          WrapMode wrap = WrapMode::Clamp);

  int Width() const { return width_; }
  int Height() const { return height_; }
  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode filter) { filter_ = filter; }
  WrapMode Wrap() const { return wrap_; }
  void SetWrap(WrapMode wrap) { wrap_ = wrap; }

  // Out-of-range coordinates are ignored by SetPixel and read as clear by GetPixel.
  void SetPixel(int x, int y, Color32 color);
  void SetPixel(int x, int y, const Color& color) { SetPixel(x, y, ToColor32(color)); }
  Color32 GetPixel(int x, int y) const;
  void Fill(Color32 color);

  // Rows from the bottom up, Width() pixels each.
  const std::vector<Color32>& Pixels() const { return pixels_; }
  std::vector<Color32>& MutablePixels() { return pixels_; }

  void Apply() { version_ = NextVersion(); }
  std::uint64_t Version() const { return version_; }

 private:
  int width_;
  int height_;
  FilterMode filter_;
  WrapMode wrap_;
  std::vector<Color32> pixels_;
  static std::uint64_t NextVersion();

  std::uint64_t version_ = NextVersion();
};

}  // namespace platform
