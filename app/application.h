#pragma once

#include <iosfwd>

#include "app/options.h"

namespace app {

// The composition root: builds the engine and the platform services from the options,
// registers every controller and script command, starts the first scene and runs the headless
// script or the desktop window. Returns the process exit code: 0 on success, 1 when the game
// cannot start or a script command fails, 2 when the script cannot be read or parsed.
int RunApplication(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
