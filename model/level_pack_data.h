#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/enums.h"
#include "model/level_data.h"

namespace model {

// One page of at most sixteen levels. The loader reserves a page's room before filling it and
// never grows it afterwards, so a LevelData keeps its address for the whole run and screens may
// hold references to it.
using LevelPage = std::vector<LevelData>;
// Page index (0, 1, 2, ... without gaps) to page.
using PageMap = std::map<int, LevelPage>;

inline constexpr std::size_t kLevelsPerPage = 16;

// The pages and counters of one board size within a pack; null members when there are none
// (the tutorial, or a size that does not come from level data).
struct SizeLevels {
  PageMap* Pages = nullptr;
  std::uint32_t* Count = nullptr;
  std::int32_t* Completed = nullptr;

  explicit operator bool() const { return Pages != nullptr; }
};

// One pack: its levels grouped by size into pages of sixteen.
struct LevelPackData {
  std::uint32_t Levels5x5Count = 0;
  std::uint32_t Levels10x10Count = 0;
  std::uint32_t Levels15x15Count = 0;
  std::uint32_t Levels20x20Count = 0;
  std::int32_t Levels5x5Completed = 0;
  std::int32_t Levels10x10Completed = 0;
  std::int32_t Levels15x15Completed = 0;
  std::int32_t Levels20x20Completed = 0;
  PageMap Levels5x5;
  PageMap Levels10x10;
  PageMap Levels15x15;
  PageMap Levels20x20;

  // Empties the four maps (the map objects stay) and zeroes the eight counters.
  void ClearAllData();

  // VeryEasy 5x5, Easy 10x10, Moderate 15x15, Hard 20x20; Tutorial has none.
  SizeLevels OfDifficulty(DifficultyType difficulty);
  // Side length 5, 10, 15 or 20; any other has none.
  SizeLevels OfSize(int size);
};

}  // namespace model
