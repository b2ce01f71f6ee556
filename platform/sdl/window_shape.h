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

// The window size to open: `wanted` as it is when it fits in `usable` (the display's area
// free of panels), otherwise scaled down as a whole, keeping its shape and so its orientation.
// An unknown usable area (0 or less) leaves `wanted` as it is.
WindowSize FitToUsableArea(WindowSize wanted, WindowSize usable);

}  // namespace platform::sdl
