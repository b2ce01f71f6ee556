/*
 * Loads the level packs through the game's line reader and keeps both the levels and the skipped
 * lines. LoadLevelSet adds one entry per catalogue pack and lets a PackCollector receive the
 * reader's calls and fill that entry. A pack whose text cannot be loaded stays in the set with
 * found false and no levels.
 */
#include "tools/level_set.h"

#include <array>

#include "platform/file_reader.h"

namespace levels_tool {

namespace {

// Serves one pack: its counters start at zero and it writes into the pack passed in, which must
// outlive it.
class PackCollector : public model::LevelLineVisitor {
 public:
  explicit PackCollector(LoadedPack& pack) : pack_(pack) {}

  void OnLevel(std::size_t lineNumber, model::ParsedLevel&& level) override {
    // Numbering runs per size: levels of sizes 5, 10, 5 get the numbers 1, 1, 2. Skipped lines
    // take no number.
    int& count = counts_[SizeIndex(level.Size)];
    ++count;
    pack_.levels.push_back({lineNumber, count, std::move(level)});
  }

  void OnSkipped(std::size_t lineNumber, std::string_view line, model::SkipReason reason) override {
    pack_.skipped.push_back({lineNumber, std::string(line), reason});
  }

 private:
  static std::size_t SizeIndex(int size) { return static_cast<std::size_t>(size / 5 - 1); }

  LoadedPack& pack_;
  std::array<int, 4> counts_{};
};

}  // namespace

int LoadedPack::CountOfSize(int size) const {
  int count = 0;
  for (const LoadedLevel& level : levels) count += level.level.Size == size ? 1 : 0;
  return count;
}

const LoadedPack* LevelSet::Find(int pack_number) const {
  for (const LoadedPack& pack : packs) {
    if (pack.info.number == pack_number) return &pack;
  }
  return nullptr;
}

LevelSet LoadLevelSet(const platform::TextResources& resources, const std::string& folder) {
  LevelSet set;
  set.packs.reserve(kPackCount);
  for (const PackInfo& info : PacksInLoadOrder()) {
    LoadedPack& pack = set.packs.emplace_back();
    pack.info = info;
    pack.path = folder.empty() ? PackFileName(info) : folder + "/" + PackFileName(info);
    std::optional<std::string> text = resources.LoadText(info.resource);
    if (!text) continue;
    pack.found = true;
    pack.byte_order_mark = text->starts_with(platform::kByteOrderMark);
    PackCollector collector(pack);
    model::ReadLevelLines(*text, model::PackTypeFromName(info.resource), collector);
  }
  return set;
}

LevelSet LoadLevelSetFromFolder(const std::string& folder) {
  // Keeping the byte-order mark is what lets LoadLevelSet see and record it.
  const platform::FileTextResources resources(folder, /*keepByteOrderMark=*/true);
  return LoadLevelSet(resources, folder);
}

}  // namespace levels_tool
