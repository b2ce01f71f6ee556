#pragma once

#include "platform/device.h"

namespace platform::sdl {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The orientation a desktop window stands for: taller than wide is portrait, anything else
// (square included) landscape-left.
ScreenOrientation OrientationOfShape(int width, int height);

// The window size that honours the game's orientation request: when a locked orientation (or
// the only allowed kind under automatic rotation) disagrees with the window's shape, the same
// window turned on its side; otherwise the size as it is.
WindowSize ShapeForRequest(const Device& device, WindowSize current);

}  // namespace platform::sdl
