#pragma once

#include <string>

namespace app {

// Where the game's data is when no --data is given: beside an installed binary
// (<prefix>/bin/nonogram reads <prefix>/share/nonogram), else the data folder the build was
// configured with (the repository's data/).
std::string DefaultDataDir();

}  // namespace app
