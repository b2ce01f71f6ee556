#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tools/level_set.h"

namespace levels_tool {

enum class Severity { Error, Warning };

struct Finding {
  Severity severity = Severity::Error;
  std::string file;
  std::size_t line = 0;  // 0 when the finding is about the whole file
  std::string message;
};

// "file:line: error: message"
std::string FormatFinding(const Finding& finding);

// Least number of levels per size (5, 10, 15, 20) for one pack.
using SizeMinimums = std::array<int, 4>;

struct RuleOptions {
  // Pack number -> minimums; packs not listed have none.
  std::map<int, SizeMinimums> minimums;
  // Fill share limits of a picture, inclusive.
  double min_fill = 0.15;
  double max_fill = 0.85;
};

// Every rule a shipped level set must keep: no line the game would skip, cells "0"/"1" only,
// identifiers unique across all packs, comma-free, non-empty and never a preference key,
// every puzzle unique and line-solvable, pictures neither nearly blank nor nearly full, no
// grid repeated anywhere (a mirror image of another is only a warning), and the minimum
// counts; then the likeness warnings (near repeats, repeated subjects, filled boxes).
// Findings come in pack load order, then line order, the likeness warnings last.
std::vector<Finding> CheckLevelSet(const LevelSet& set, const RuleOptions& options);

// Parses a minimums option: "N" (every size), "A/B/C/D" (per size 5/10/15/20), each
// optionally prefixed by "PACK:" where PACK is "original", "numbered", "all" or a pack name
// such as "pack3" or "levelpack3"; no prefix means all packs. Merges into `minimums`.
bool ParseMinimumsOption(const std::string& text, std::map<int, SizeMinimums>& minimums,
                         std::string& error);

}  // namespace levels_tool
