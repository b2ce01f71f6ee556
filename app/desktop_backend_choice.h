#pragma once

namespace platform {
class Engine;
}

namespace app {

// Runs the engine in a desktop window until it quits and returns the exit code. CMake builds
// this from the SDL backend when it is available, otherwise from a stand-in that explains
// how to run the game without a window.
int RunDesktopBackend(platform::Engine& engine);

}  // namespace app
