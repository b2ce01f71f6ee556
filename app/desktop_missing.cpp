/*
 * Takes the place of the window backend: it ignores its arguments, explains the headless run and
 * returns 1.
 */
#include <cstdio>

#include "app/desktop_backend_choice.h"

namespace app {

int RunDesktopBackend(platform::Engine&, const DesktopWindowRequest&) {
  std::fprintf(stderr,
               "nonogram: this build has no desktop window (the SDL2 backend was not built).\n"
               "Run it headless instead: nonogram --headless --script FILE\n");
  return 1;
}

}  // namespace app
