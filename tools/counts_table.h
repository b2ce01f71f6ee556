#pragma once

#include <string>

#include "tools/level_set.h"

namespace levels_tool {

// A table of level counts: one row per pack, one column per size, with totals.
std::string FormatCountsTable(const LevelSet& set);

}  // namespace levels_tool
