/*
 * Adds up a pack's solved and total levels over the four board sizes, and makes the label that
 * goes with its number.
 */
#include "shell/pack_select/pack_progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/level_pack_data.h"

namespace shell {

namespace {

// Counters come from loaded data; a corrupt one must not overflow the sum.
int ClampedSum(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  // Added in 64 bits and narrowed only after clamping: four counters of 1,000,000,000 make
  // 4,000,000,000, which becomes the largest int, while a negative sum becomes 0.
  const std::int64_t sum = a + b + c + d;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

PackProgress ProgressOf(const model::LevelPackData& pack) {
  return {ClampedSum(pack.Levels5x5Completed, pack.Levels10x10Completed, pack.Levels15x15Completed,
                     pack.Levels20x20Completed),
          ClampedSum(pack.Levels5x5Count, pack.Levels10x10Count, pack.Levels15x15Count,
                     pack.Levels20x20Count)};
}

std::string PackLabel(int packID) {
  if (packID == 0) return "Original Levels";
  return "Level Pack " + std::to_string(packID);
}

}  // namespace shell
