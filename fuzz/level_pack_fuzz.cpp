// A level resource as the game loads it: the first byte picks which of the sixteen resource
// names it is stored under (that decides whether lines carry two extra fields), the rest is
// the resource text. Beyond not crashing, every level the loader keeps must be one the reader
// reads back the same, numbered and paged as the level select screen expects.
#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "game_services.h"
#include "model/application_model.h"
#include "model/level_reader.h"

namespace {

using model::ApplicationModel;
using model::LevelPackData;
using model::PageMap;

// Every odd line's ID counts as solved, so the completed counters are exercised too.
class OddLineIds : public model::LevelLineVisitor {
 public:
  void OnLevel(std::size_t lineNumber, model::ParsedLevel&& level) override {
    ++levels;
    if (lineNumber % 2 == 1) ids.emplace(level.ID());
  }
  std::set<std::string, std::less<>> ids;
  std::size_t levels = 0;
};

void CheckSize(const PageMap& pages, std::uint32_t count, std::int32_t completed, int side) {
  std::uint32_t number = 0;
  std::int32_t solved = 0;
  int expectedIndex = 0;
  for (const auto& [index, page] : pages) {
    fuzz::Expect(index == expectedIndex++, "page indices run 0, 1, 2, ... without gaps");
    fuzz::Expect(!page.empty() && page.size() <= model::kLevelsPerPage, "page holds 1 to 16");
    fuzz::Expect(
        page.size() == model::kLevelsPerPage || index + 1 == static_cast<int>(pages.size()),
        "only the last page is short");
    for (const model::LevelData& level : page) {
      fuzz::Expect(level.LevelNumber == ++number, "levels numbered 1, 2, ... in order");
      fuzz::Expect(level.Size == side, "level kept under its own size");
      fuzz::Expect(level.Data != nullptr && level.Data->Size() == side, "solution is side x side");
      fuzz::Expect(level.ID.find(',') == std::string::npos, "ID holds no comma");
      fuzz::Expect(level.RawData.compare(0, level.ID.size(), level.ID) == 0, "ID starts the line");
      const auto again = model::ParseTrimmedLevelLine(level.RawData);
      fuzz::Expect(again.has_value(), "a kept line reads back");
      fuzz::Expect(again->Size == side && again->ID() == level.ID && *again->Data == *level.Data,
                   "a kept line reads back the same");
      if (level.Solved) ++solved;
      fuzz::Expect(level.Solved == ApplicationModel::CompletedLevels.contains(level.ID),
                   "solved exactly when the ID is completed");
      model::LevelData copy = level;
      copy.CreateTexture();
      fuzz::Expect(copy.Texture && copy.Texture->Width() == side && copy.Texture->Height() == side,
                   "solution picture is side x side");
    }
  }
  fuzz::Expect(number == count, "count matches the levels kept");
  fuzz::Expect(solved == completed, "completed counter matches the solved levels");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::GameServices services;
  services.Install();
  fuzz::ResetApplicationModel();
  if (size == 0) return 0;

  const int packNumber = data[0] % model::kPackCount;
  const std::string name = packNumber == 0 ? "levels" : "levelpack" + std::to_string(packNumber);
  const std::string_view text = fuzz::AsText(std::span(data + 1, size - 1));
  const model::PackType packType = model::PackTypeFromName(name);

  OddLineIds firstRead;
  model::ReadLevelLines(text, packType, firstRead);
  ApplicationModel::CompletedLevels = firstRead.ids;

  services.texts.Set(name, std::string(text));
  LevelPackData& pack = ApplicationModel::GetPack(packType);
  ApplicationModel::LoadLevelPack(name, pack);
  CheckSize(pack.Levels5x5, pack.Levels5x5Count, pack.Levels5x5Completed, 5);
  CheckSize(pack.Levels10x10, pack.Levels10x10Count, pack.Levels10x10Completed, 10);
  CheckSize(pack.Levels15x15, pack.Levels15x15Count, pack.Levels15x15Completed, 15);
  CheckSize(pack.Levels20x20, pack.Levels20x20Count, pack.Levels20x20Completed, 20);
  fuzz::Expect(firstRead.levels == pack.Levels5x5Count + pack.Levels10x10Count +
                                       pack.Levels15x15Count + pack.Levels20x20Count,
               "the loader keeps every line the reader accepts");

  // Opening a level and reloading its pack must leave no pointer into the old pages.
  if (!pack.Levels5x5.empty()) {
    ApplicationModel::SetLoadedLevel(pack.Levels5x5.begin()->second.front());
    ApplicationModel::LoadLevelPack(name, pack);
    fuzz::Expect(ApplicationModel::LoadedLevelData == nullptr, "reload forgets the opened level");
  }
  services.texts.Remove(name);
  return 0;
}
