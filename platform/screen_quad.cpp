/*
 * Maps a quad's world corners to screen points, then rebuilds upright results from two opposite
 * corners so that thin sides reach one pixel.
 */
#include "platform/screen_quad.h"

#include <cmath>

namespace platform {

void WidenToOnePixel(float& low, float& high) {
  const float extent = high - low;
  if (!std::isfinite(extent) || extent == 0.0f || std::fabs(extent) >= 1.0f) return;
  const float middle = (low + high) * 0.5f;
  // The direction is kept: a mirrored quad stays mirrored.
  const float half = extent > 0.0f ? 0.5f : -0.5f;
  // From 10.25 and 10.75 the middle is 10.5, giving 10 and 11; swapped inputs give 11 and 10.
  low = middle - half;
  high = middle + half;
}

bool IsAxisAligned(const Vec2 (&screen)[4]) {
  // Exact comparison: corners differing by a rounding error count as tilted, and ProjectQuad
  // leaves them unwidened.
  return screen[0].y == screen[1].y && screen[2].y == screen[3].y && screen[0].x == screen[3].x &&
         screen[1].x == screen[2].x;
}

void ProjectQuad(const Camera& camera, const RenderQuad& quad, Vec2 (&screen)[4]) {
  for (int i = 0; i < 4; ++i) {
    const Vec3 s = camera.WorldToScreen({quad.corners[i].x, quad.corners[i].y, 0.0f});
    screen[i] = {s.x, s.y};
  }
  if (!IsAxisAligned(screen)) return;
  Vec2 low = screen[0];
  Vec2 high = screen[2];
  WidenToOnePixel(low, high);
  // Corners 1 and 3 must follow the moved 0 and 2, or the shape would stop being a rectangle.
  screen[0] = low;
  screen[1] = {high.x, low.y};
  screen[2] = high;
  screen[3] = {low.x, high.y};
}

}  // namespace platform
