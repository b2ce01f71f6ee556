#include "platform/sdl/window_shape.h"

namespace platform::sdl {

namespace {

bool WantsPortrait(ScreenOrientation o) {
  return !IsLandscape(o);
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

}  // namespace platform::sdl
