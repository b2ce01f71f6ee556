#pragma once

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

// The orthographic 2D camera. `OrthographicSize()` is half the visible height in world units;
// the visible width follows the screen's aspect ratio. Screen coordinates are pixels with the
// origin at the bottom-left corner of the bottom-left pixel, y up; viewport coordinates run
// from (0, 0) bottom-left to (1, 1) top-right. The z of a converted point is passed through.
class Camera {
 public:
  Vec3 Position() const { return position_; }
  void SetPosition(Vec3 position) { position_ = position; }

  float OrthographicSize() const { return size_; }
  // Sizes of 0 or less are refused (the camera keeps its size).
  void SetOrthographicSize(float size) {
    if (size > 0.0f) size_ = size;
  }

  const Color& ClearColor() const { return clearColor_; }
  void SetClearColor(const Color& color) { clearColor_ = color; }

  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // Backends only. Sizes below 1 count as 1.
  void SetScreenSize(int width, int height);
  float Aspect() const {
    return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
  }

  // The world rectangle the camera shows.
  Rect ViewRect() const;

  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToViewport(Vec3 screen) const;
  Vec3 ViewportToScreen(Vec3 viewport) const;

 private:
  Vec3 position_{0.0f, 0.0f, -10.0f};
  float size_ = 5.0f;
  Color clearColor_{0.19f, 0.30f, 0.47f, 1.0f};
  int pixelWidth_ = 1080;
  int pixelHeight_ = 1920;
};

}  // namespace platform
