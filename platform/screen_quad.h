#pragma once

#include "platform/camera.h"
#include "platform/geometry.h"
#include "platform/render_list.h"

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

// Corners bottom-left, bottom-right, top-right, top-left of an upright rectangle.
bool IsAxisAligned(const Vec2 (&screen)[4]);

// A quad's corners on the screen, in the order of its world corners. When they form an
// axis-aligned rectangle (the engine rotates nothing, so corners 0 and 2 span it), a side
// thinner than a pixel is widened to one as above.
void ProjectQuad(const Camera& camera, const RenderQuad& quad, Vec2 (&screen)[4]);

}  // namespace platform
