#pragma once

// Reads the shipped level files into puzzles for timing. Only what the benchmark needs: lines
// that do not form a 5/10/15/20 square are skipped, as the game skips them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "solver/puzzle.h"

namespace solver::bench {

struct LevelPuzzle {
  std::string file;
  std::string id;
  int size = 0;
  Puzzle puzzle;
};

// One level line: the identifier, for packs 1 to 7 two extra fields, then size*size cells
// column by column, maybe a trailing comma. Returns false for a line that is no level.
bool ParseLevelLine(std::string_view line, bool has_extra_fields, LevelPuzzle& out);

// Every level of every "*.txt" file in the folder; a missing folder gives none.
std::vector<LevelPuzzle> ReadLevelFolder(const std::filesystem::path& folder);

}  // namespace solver::bench
