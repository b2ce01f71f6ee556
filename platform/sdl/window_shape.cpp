#include "platform/sdl/window_shape.h"

#include <algorithm>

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

WindowSize FitToUsableArea(WindowSize wanted, WindowSize usable) {
  if (usable.width <= 0 || usable.height <= 0 || wanted.width <= 0 || wanted.height <= 0) {
    return wanted;
  }
  if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
  const double scale = std::min(static_cast<double>(usable.width) / wanted.width,
                                static_cast<double>(usable.height) / wanted.height);
  WindowSize fitted{static_cast<int>(wanted.width * scale),
                    static_cast<int>(wanted.height * scale)};
  fitted.width = std::max(fitted.width, 1);
  fitted.height = std::max(fitted.height, 1);
  // Rounding must not make a tall window square or wide.
  if (wanted.height > wanted.width && fitted.height <= fitted.width)
    fitted.width = fitted.height - 1;
  return fitted;
}

}  // namespace platform::sdl
