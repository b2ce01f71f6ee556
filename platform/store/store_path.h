#pragma once

#include <string>

namespace platform {

// Where the game keeps its preference file when the command line names none:
// `$XDG_DATA_HOME/nonogram/prefs.sqlite3`, else `$HOME/.local/share/nonogram/prefs.sqlite3`,
// else `prefs.sqlite3` in the working directory. Relative XDG_DATA_HOME values are ignored,
// as the XDG base directory rules require.
std::string DefaultPreferenceStorePath();

}  // namespace platform
