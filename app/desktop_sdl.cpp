/*
 * Translates the window request into SDL backend options and runs the window; an explicit size
 * turns display fitting off and leaves the placement file out.
 */
#include "app/desktop_backend_choice.h"
#include "platform/sdl/desktop_backend.h"

namespace app {

int RunDesktopBackend(platform::Engine& engine, const DesktopWindowRequest& window) {
  platform::sdl::DesktopOptions options;
  if (window.width > 0 || window.height > 0) {
    // One side alone keeps the default window's shape.
    const int w = window.width > 0 ? window.width : window.height * options.width / options.height;
    const int h = window.height > 0 ? window.height : window.width * options.height / options.width;
    // Both sides are computed before options changes, as each formula reads the default shape from
    // it. Integer division can give 0, hence the minimum of 1.
    options.width = w > 0 ? w : 1;
    options.height = h > 0 ? h : 1;
    options.fitToDisplay = false;
  } else {
    options.placementFile = window.placementFile;
  }
  return platform::sdl::RunDesktop(engine, options);
}

}  // namespace app
