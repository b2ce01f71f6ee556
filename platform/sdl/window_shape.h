#pragma once

#include <optional>
#include <vector>

#include "platform/device.h"

namespace platform::sdl {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// A rectangle in the desktop's coordinates: a display's usable area, or a window's inside
// (its drawable part, without the title bar and borders).
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// What the window manager puts around a window's inside.
struct WindowBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  friend bool operator==(const WindowBorders&, const WindowBorders&) = default;
};

// The borders to plan with when the system tells none (before the window is shown, or on a
// system that cannot say; all zero counts as not told): a usual title bar and thin sides, so
// the bottom is never cut.
inline constexpr WindowBorders kEstimatedBorders{32, 2, 2, 2};

// The orientation a desktop window stands for: taller than wide is portrait, anything else
// (square included) landscape-left.
ScreenOrientation OrientationOfShape(int width, int height);

// The window size that honours the game's orientation request: when a locked orientation (or
// the only allowed kind under automatic rotation) disagrees with the window's shape, the same
// window turned on its side; otherwise the size as it is.
WindowSize ShapeForRequest(const Device& device, WindowSize current);

// The largest window inside of `shape`'s proportions whose framed rectangle (inside plus
// `borders`) fits in `usable`, centred there. Never smaller than 1x1, and a tall shape stays
// taller than wide. An unusable shape or area gives the shape itself at the area's corner.
WindowRect FitShapeToUsableArea(WindowSize shape, const WindowRect& usable,
                                const WindowBorders& borders);

// Where the window opens: the `remembered` rectangle when it still fits the usable area of
// the display that holds its centre (moved inside that area when it sticks out), otherwise
// `shape` fitted anew on that display. A remembered window whose centre is on no display opens
// on the first display (its size kept when it fits there). `usableAreas` lists the displays'
// usable areas, the first display first; with none the shape itself is returned at 0, 0.
WindowRect PlaceWindow(const std::optional<WindowRect>& remembered,
                       const std::vector<WindowRect>& usableAreas, WindowSize shape,
                       const WindowBorders& borders);

}  // namespace platform::sdl
