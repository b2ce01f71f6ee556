#pragma once

#include <string>

namespace model {
struct LevelPackData;
}

namespace shell {

// Solved and total levels of a pack over its four board sizes.
struct PackProgress {
  int Completed = 0;
  int Total = 0;
  friend bool operator==(const PackProgress&, const PackProgress&) = default;
};

PackProgress ProgressOf(const model::LevelPackData& pack);

// "Original Levels" for pack 0, "Level Pack N" for the numbered packs.
std::string PackLabel(int packID);

}  // namespace shell
