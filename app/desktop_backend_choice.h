#pragma once

#include <string>

namespace platform {
class Engine;
}

namespace app {

struct DesktopWindowRequest {
  // The window's size when asked for on the command line (0: fit the display).
  int width = 0;
  int height = 0;
  // Where the window's place and size are kept between runs; empty: not kept.
  std::string placementFile;
};

// Runs the engine in a desktop window until it quits and returns the exit code. CMake builds
// this from the SDL backend when it is available, otherwise from a stand-in that explains
// how to run the game without a window.
int RunDesktopBackend(platform::Engine& engine, const DesktopWindowRequest& window);

}  // namespace app
