#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace levels_tool {

// One of the sixteen level resources.
struct PackInfo {
  int number = 0;                   // 0 for the original set, 1..15 for the numbered packs
  std::string_view resource;        // "levels", "levelpack1" ... "levelpack15"
  std::string_view picture_folder;  // "original", "pack1" ... "pack15"
  bool has_extra_fields = false;    // packs 1 to 7 carry a name and a grade after the ID
};

inline constexpr int kPackCount = 16;
inline constexpr std::array<int, 4> kSizes = {5, 10, 15, 20};

// The packs in the order the game loads them: levelpack1 ... levelpack15, then levels.
const std::array<PackInfo, kPackCount>& PacksInLoadOrder();

const PackInfo& PackByNumber(int number);

// Accepts a resource name ("levels", "levelpack3"), a picture folder name ("original",
// "pack3") or a bare number ("0", "3").
std::optional<PackInfo> FindPack(std::string_view name);

bool IsPuzzleSize(int size);

// "levelpack3.txt"
std::string PackFileName(const PackInfo& pack);

}  // namespace levels_tool
