#pragma once

#include <SDL.h>

#include <cstdlib>

namespace sdl_test {

// Points SDL at the X display (the one xvfb-run made) and keeps SDL's video open for the whole
// test program, so the many short runs do not each connect to the display and load its
// libraries again. Returns false when no display can be opened.
inline bool OpenDisplayForTheProgram() {
  static const bool open = [] {
    setenv("SDL_VIDEODRIVER", "x11", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }();
  return open;
}

}  // namespace sdl_test
