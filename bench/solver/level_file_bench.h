#pragma once

#include <filesystem>

namespace solver::bench {

// Registers one benchmark per board size over the levels found in the folder: the full check
// of each level, with median and worst per size. Registers a failing placeholder when the
// folder holds no levels, so a missing data set shows in the output instead of vanishing.
void RegisterLevelFileBenchmarks(const std::filesystem::path& folder);

}  // namespace solver::bench
