#include "platform/sdl/window_shape.h"

#include <algorithm>
#include <cstdint>

namespace platform::sdl {

namespace {

bool WantsPortrait(ScreenOrientation o) {
  return !IsLandscape(o);
}

WindowSize Framed(WindowSize inside, const WindowBorders& b) {
  return {inside.width + b.left + b.right, inside.height + b.top + b.bottom};
}

bool FitsIn(WindowSize inside, const WindowRect& usable, const WindowBorders& b) {
  const WindowSize framed = Framed(inside, b);
  return framed.width <= usable.width && framed.height <= usable.height;
}

bool Holds(const WindowRect& area, std::int64_t x, std::int64_t y) {
  return x >= area.x && y >= area.y && x < static_cast<std::int64_t>(area.x) + area.width &&
         y < static_cast<std::int64_t>(area.y) + area.height;
}

// The framed window moved as little as needed to lie inside `usable` (its top-left corner
// wins when it cannot fit at all, so the title bar stays reachable).
WindowRect MovedInside(WindowRect inside, const WindowRect& usable, const WindowBorders& b) {
  const WindowSize framed = Framed({inside.width, inside.height}, b);
  int frameX = inside.x - b.left;
  int frameY = inside.y - b.top;
  frameX = std::max(std::min(frameX, usable.x + usable.width - framed.width), usable.x);
  frameY = std::max(std::min(frameY, usable.y + usable.height - framed.height), usable.y);
  inside.x = frameX + b.left;
  inside.y = frameY + b.top;
  return inside;
}

WindowRect Centred(WindowSize inside, const WindowRect& usable, const WindowBorders& b) {
  const WindowSize framed = Framed(inside, b);
  return MovedInside(
      {usable.x + (usable.width - framed.width) / 2 + b.left,
       usable.y + (usable.height - framed.height) / 2 + b.top, inside.width, inside.height},
      usable, b);
}

}  // namespace

ScreenOrientation OrientationOfShape(int width, int height) {
  return height > width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

WindowSize ShapeForRequest(const Device& device, WindowSize current) {
  const bool portrait = current.height > current.width;
  const WindowSize turned{current.height, current.width};
  const ScreenOrientation requested = device.RequestedOrientation();
  if (requested != ScreenOrientation::AutoRotation) {
    return WantsPortrait(requested) == portrait ? current : turned;
  }
  // Under automatic rotation a window can only be turned when the kind it shows is forbidden
  // and the other kind is allowed; with nothing allowed it stays as it is.
  const bool portraitAllowed = device.AutorotateAllowed(ScreenOrientation::Portrait) ||
                               device.AutorotateAllowed(ScreenOrientation::PortraitUpsideDown);
  const bool landscapeAllowed = device.AutorotateAllowed(ScreenOrientation::LandscapeLeft) ||
                                device.AutorotateAllowed(ScreenOrientation::LandscapeRight);
  if (portrait && !portraitAllowed && landscapeAllowed) return turned;
  if (!portrait && !landscapeAllowed && portraitAllowed) return turned;
  return current;
}

WindowRect FitShapeToUsableArea(WindowSize shape, const WindowRect& usable,
                                const WindowBorders& borders) {
  if (shape.width <= 0 || shape.height <= 0 || usable.width <= 0 || usable.height <= 0) {
    return {usable.x, usable.y, shape.width, shape.height};
  }
  const std::int64_t roomW = std::max<std::int64_t>(
      static_cast<std::int64_t>(usable.width) - borders.left - borders.right, 1);
  const std::int64_t roomH = std::max<std::int64_t>(
      static_cast<std::int64_t>(usable.height) - borders.top - borders.bottom, 1);
  // Whole-number arithmetic: the side that limits is used in full, the other rounds down.
  WindowSize inside;
  if (roomW * shape.height <= roomH * shape.width) {
    inside = {static_cast<int>(roomW), static_cast<int>(roomW * shape.height / shape.width)};
  } else {
    inside = {static_cast<int>(roomH * shape.width / shape.height), static_cast<int>(roomH)};
  }
  inside.width = std::max(inside.width, 1);
  inside.height = std::max(inside.height, 1);
  // Rounding must not make a tall window square or wide.
  if (shape.height > shape.width && inside.height <= inside.width) {
    if (inside.height > 1) {
      inside.width = inside.height - 1;
    } else {
      inside.height = inside.width + 1;
    }
  }
  return Centred(inside, usable, borders);
}

WindowRect PlaceWindow(const std::optional<WindowRect>& remembered,
                       const std::vector<WindowRect>& usableAreas, WindowSize shape,
                       const WindowBorders& borders) {
  if (usableAreas.empty()) return {0, 0, shape.width, shape.height};
  if (!remembered || remembered->width <= 0 || remembered->height <= 0) {
    return FitShapeToUsableArea(shape, usableAreas.front(), borders);
  }
  const WindowRect& r = *remembered;
  const std::int64_t centreX = static_cast<std::int64_t>(r.x) + r.width / 2;
  const std::int64_t centreY = static_cast<std::int64_t>(r.y) + r.height / 2;
  const auto on = std::find_if(usableAreas.begin(), usableAreas.end(),
                               [&](const WindowRect& a) { return Holds(a, centreX, centreY); });
  const WindowSize size{r.width, r.height};
  if (on == usableAreas.end()) {
    // Its display is gone (or it was dragged off every screen): the size may still serve.
    const WindowRect& first = usableAreas.front();
    return FitsIn(size, first, borders) ? Centred(size, first, borders)
                                        : FitShapeToUsableArea(shape, first, borders);
  }
  if (!FitsIn(size, *on, borders)) return FitShapeToUsableArea(shape, *on, borders);
  return MovedInside(r, *on, borders);
}

}  // namespace platform::sdl
