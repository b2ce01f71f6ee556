#include "app/desktop_backend_choice.h"
#include "platform/sdl/desktop_backend.h"

namespace app {

int RunDesktopBackend(platform::Engine& engine) {
  return platform::sdl::RunDesktop(engine, platform::sdl::DesktopOptions{});
}

}  // namespace app
