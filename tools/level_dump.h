#pragma once

#include <string>

#include "tools/level_set.h"

namespace levels_tool {

// The loaded level lines, one per line, in the order the game loads them:
//   <resource> TAB <size> TAB <level number> TAB <RawData>
// RawData is the line as the game keeps it (packs 1 to 7 without their two extra fields).
std::string FormatLevelDump(const LevelSet& set);

}  // namespace levels_tool
