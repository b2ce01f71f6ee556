#pragma once

#include <string>

struct SDL_Window;

namespace platform {
class Log;
}

namespace platform::sdl {

// Shows the PNG at `path` as the window's icon (title bar, task switcher). A missing or
// unreadable file is logged and the window keeps the system's icon.
void SetWindowIcon(SDL_Window* window, const std::string& path, Log& log);

}  // namespace platform::sdl
