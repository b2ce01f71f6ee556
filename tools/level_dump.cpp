/*
 * Writes a loaded level set as tab-separated text in stored order; skipped lines do not appear,
 * and a set without levels gives an empty string.
 */
#include "tools/level_dump.h"

namespace levels_tool {

std::string FormatLevelDump(const LevelSet& set) {
  std::string text;
  for (const LoadedPack& pack : set.packs) {
    for (const LoadedLevel& level : pack.levels) {
      text += pack.info.resource;
      text += '\t';
      text += std::to_string(level.level.Size);
      text += '\t';
      text += std::to_string(level.level_number);
      text += '\t';
      text += level.level.RawData;
      text += '\n';
    }
  }
  return text;
}

}  // namespace levels_tool
