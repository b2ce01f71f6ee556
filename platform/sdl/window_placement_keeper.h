#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/window_placement_file.h"
#include "platform/sdl/window_shape.h"

namespace platform {
class Log;
}

namespace platform::sdl {

// The window's place on the desktop: where it opens (remembered from the last run when that
// still fits, else as large as the game's shape fits the display with its title bar and
// borders), put right once the window manager tells the borders' real size, and written down
// after it moves or changes size and at the end of the run.
class WindowPlacementKeeper {
 public:
  // `file` may have an empty path: nothing is read or written then.
  WindowPlacementKeeper(WindowPlacementFile file, WindowSize shape, Log& log);

  // Where to open the window, planned with the borders' estimate.
  WindowRect Planned() const { return planned_; }
  // Once the window exists (hidden): planned again when it can already tell its borders.
  void WindowCreated(SDL_Window* window);
  // Each frame: looks for the borders for a while after showing; writes a change due.
  void Frame(double now);
  void MovedOrResized(double now);
  // At the end of the run.
  void Save();

 private:
  void Apply(const WindowRect& placement);
  // Plans again with the measured borders once there are any.
  void SettleBorders();

  SDL_Window* window_ = nullptr;
  WindowPlacementFile file_;
  WindowSize shape_;
  Log& log_;
  std::optional<WindowRect> remembered_;
  WindowRect planned_;
  bool bordersSettled_ = false;
  std::uint64_t framesWatched_ = 0;
  std::optional<double> changedAt_;
  bool writeFailed_ = false;
};

// The usable areas of the displays, the first display first.
std::vector<WindowRect> DisplayUsableAreas();

// The window's borders when SDL can tell them.
std::optional<WindowBorders> MeasuredBorders(SDL_Window* window);

}  // namespace platform::sdl
