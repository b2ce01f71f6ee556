#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_rules.h"
#include "tools/pack_catalog.h"
#include "tools/picture_file.h"

namespace levels_tool {

// The identifier of a picture's level: stable (pack, size and picture name only), unique
// because names are unique within a file, and, since it always holds a hyphen, never a
// preference key; picture names hold no comma. "o5-heart", "p3-10-cat".
std::string LevelIdFor(const PackInfo& pack, int size, const std::string& picture_name);

struct BuiltLevel {
  std::string id;
  std::string name;
  int grade = 0;  // 1 (easiest) to 5 within its pack and size
  std::int64_t score = 0;
  SquarePicture picture;
};

struct BuiltPack {
  PackInfo info;
  std::array<std::vector<BuiltLevel>, 4> by_size;  // 5, 10, 15, 20; easier to harder
};

struct BuildOutcome {
  std::vector<BuiltPack> packs;  // by pack number, 0..15
  // Malformed files and pictures that break a rule (left out of the packs).
  std::vector<Finding> findings;
};

// The source files of one pack and size, read by the builder. Missing files are simply
// absent: a pack may not have every size yet.
struct PictureSource {
  int pack = 0;
  int size = 0;
  std::string path;  // for messages
  std::string text;
};

// Turns source pictures into packs: every picture must be line-solvable (hence unique),
// 15 % to 85 % filled and not repeat a grid already taken (packs are taken in the order
// original, pack1 ... pack15, sizes ascending, pictures by name); pictures breaking a rule
// are reported and left out. Each pack and size is then ordered by the solver's difficulty
// score, ties by name.
BuildOutcome BuildPacks(const std::vector<PictureSource>& sources);

// The resource text of one pack: sizes 5, 10, 15, 20 in turn, one level line each ending
// in "\n". Packs 1 to 7 carry the picture name and the grade after the identifier.
std::string FormatPackText(const BuiltPack& pack);

// Reads `<folder>/<picture folder>/<size>.pics` for every pack and size that has one.
std::vector<PictureSource> ReadPictureSources(const std::string& folder);

}  // namespace levels_tool
