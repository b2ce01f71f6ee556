#pragma once

#include "platform/geometry.h"

namespace platform {

// A quad thinner than one screen pixel along an axis covers no pixel centre and so vanishes
// at small window sizes (a grid line of 0.06 units at 10 pixels per unit). Every renderer
// widens such a quad about its middle to exactly one pixel along that axis. A quad that
// already covers a pixel centre covers the same single pixel afterwards; one of zero extent
// stays empty, so objects scaled to nothing still draw nothing.
void WidenToOnePixel(float& low, float& high);

// Both axes of a screen rectangle given by two opposite corners (in either order).
inline void WidenToOnePixel(Vec2& cornerA, Vec2& cornerB) {
  WidenToOnePixel(cornerA.x, cornerB.x);
  WidenToOnePixel(cornerA.y, cornerB.y);
}

}  // namespace platform
