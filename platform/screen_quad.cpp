#include "platform/screen_quad.h"

#include <cmath>

namespace platform {

void WidenToOnePixel(float& low, float& high) {
  const float extent = high - low;
  if (!std::isfinite(extent) || extent == 0.0f || std::fabs(extent) >= 1.0f) return;
  const float middle = (low + high) * 0.5f;
  // The direction is kept: a mirrored quad stays mirrored.
  const float half = extent > 0.0f ? 0.5f : -0.5f;
  low = middle - half;
  high = middle + half;
}

}  // namespace platform
