#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/level_reader.h"
#include "platform/text_resources.h"
#include "tools/pack_catalog.h"

namespace levels_tool {

struct LoadedLevel {
  std::size_t line = 0;  // 1-based line in its resource
  int level_number = 0;  // per pack and size, from 1, as the game numbers it
  model::ParsedLevel level;
};

struct SkippedLine {
  std::size_t line = 0;
  std::string text;
  model::SkipReason reason = model::SkipReason::NoValidSize;
};

struct LoadedPack {
  PackInfo info;
  std::string path;  // for messages: "<folder>/<resource>.txt"
  bool found = false;
  bool byte_order_mark = false;  // the text starts with one (the game skips it)
  std::vector<LoadedLevel> levels;  // in line order
  std::vector<SkippedLine> skipped;

  int CountOfSize(int size) const;
};

// All sixteen resources, in the order the game loads them.
struct LevelSet {
  std::vector<LoadedPack> packs;

  const LoadedPack* Find(int pack_number) const;
};

// Reads the sixteen resources through `resources` with the game's own line reader.
// `folder` only names the files in messages.
LevelSet LoadLevelSet(const platform::TextResources& resources, const std::string& folder);

// Reads `<folder>/<resource>.txt`, as the game's file resources do (a byte-order mark is
// noted in the pack).
LevelSet LoadLevelSetFromFolder(const std::string& folder);

}  // namespace levels_tool
