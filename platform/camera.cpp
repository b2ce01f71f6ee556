/*
 * Converts points between pixels, viewport fractions and world units. Conversions between screen
 * and world go through the viewport, which ViewRect ties to the world.
 */
#include "platform/camera.h"

#include <algorithm>

namespace platform {

// Keeps both sizes at 1 or more because Aspect and ScreenToViewport divide by them.
void Camera::SetScreenSize(int width, int height) {
  pixelWidth_ = std::max(width, 1);
  pixelHeight_ = std::max(height, 1);
}

// With size 5 on 1080 by 1920 pixels, halfW is 5 * 0.5625 = 2.8125, so the view is 5.625 wide and
// 10 high.
Rect Camera::ViewRect() const {
  float halfH = size_;
  float halfW = size_ * Aspect();
  return {position_.x - halfW, position_.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  Rect view = ViewRect();
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  Rect view = ViewRect();
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height, viewport.z};
}

Vec3 Camera::ScreenToViewport(Vec3 screen) const {
  return {screen.x / static_cast<float>(pixelWidth_), screen.y / static_cast<float>(pixelHeight_),
          screen.z};
}

Vec3 Camera::ViewportToScreen(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth_),
          viewport.y * static_cast<float>(pixelHeight_), viewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(ScreenToViewport(screen));
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return ViewportToScreen(WorldToViewport(world));
}

}  // namespace platform
