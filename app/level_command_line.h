#pragma once

#include <string>

#include "app/options.h"

namespace platform {
class PreferenceStore;
}

namespace app {

// Stores the --option settings, then, with --level given, opens that level and returns the
// board's scene; without it returns `firstScene`. An unknown level ID empties the result and
// says why in `error`.
std::string OpenCommandLineLevel(const Options& options, platform::PreferenceStore& prefs,
                                 std::string firstScene, std::string& error);

}  // namespace app
