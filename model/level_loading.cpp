/*
 * Fills the packs from their text resources and keeps track of the level that is open. For each
 * pack the reader hands parsed lines to a loader, which sorts them by side length into four page
 * fillers; these number the levels and store finished pages in the pack. Finish must follow the
 * last line, or partly filled pages are lost. The open level is held as a plain pointer into a
 * page, so it is dropped before its pack is emptied.
 */
#include <array>
#include <functional>
#include <string>

#include "model/application_model.h"
#include "model/level_reader.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/text_resources.h"

namespace model {

namespace {

constexpr std::string_view kNotReadableMessage = "levels not found or not readable";

// Numbers the levels of one size and groups them into pages of sixteen as they arrive.
class PageFiller {
 public:
  explicit PageFiller(SizeLevels sized) : sized_(sized) {}

  void Add(ParsedLevel&& parsed, LevelPackData& pack) {
    // The whole page's room up front: its levels must never move once placed.
    if (page_.capacity() == 0) page_.reserve(kLevelsPerPage);
    LevelData& level = page_.emplace_back();
    level.SetData(std::move(parsed), pack);
    // Numbering continues across pages: the 17th level of a size gets number 17 and sits first on
    // page 1. It starts at 1 because the pack's counters were zeroed before loading.
    level.LevelNumber = ++*sized_.Count;
    if (page_.size() == kLevelsPerPage) Flush();
  }

  // Stores the last, shorter page: of 20 levels, 16 are already in page 0 and the other 4 become
  // page 1. With exactly 16 nothing is left, so no empty page is added.
  void Finish() {
    if (!page_.empty()) Flush();
  }

 private:
  void Flush() {
    // Moving the vector hands over its buffer, so the levels keep their addresses.
    sized_.Pages->emplace(pageIndex_, std::move(page_));
    // A fresh vector has capacity 0, which makes the next Add reserve room again.
    page_ = LevelPage();
    ++pageIndex_;
  }

  SizeLevels sized_;
  LevelPage page_;
  int pageIndex_ = 0;
};

class PackLoader : public LevelLineVisitor {
 public:
  explicit PackLoader(LevelPackData& pack)
      : pack_(pack),
        fillers_{PageFiller(pack.OfSize(5)), PageFiller(pack.OfSize(10)),
                 PageFiller(pack.OfSize(15)), PageFiller(pack.OfSize(20))} {}

  void OnLevel(std::size_t, ParsedLevel&& level) override {
    // Sizes 5, 10, 15 and 20 map to fillers 0 to 3. The parser lets no other size through, so the
    // index stays in range.
    fillers_[static_cast<std::size_t>(level.Size / 5 - 1)].Add(std::move(level), pack_);
  }

  void Finish() {
    for (PageFiller& filler : fillers_) filler.Finish();
  }

 private:
  LevelPackData& pack_;
  std::array<PageFiller, 4> fillers_;
};

void WriteLog(std::string_view message) {
  if (platform::Log* log = platform::GetServices().log) log->Write(message);
}

bool PackHolds(const LevelPackData& pack, const LevelData* level) {
  for (const PageMap* pages :
       {&pack.Levels5x5, &pack.Levels10x10, &pack.Levels15x15, &pack.Levels20x20}) {
    for (const auto& [index, page] : *pages) {
      // std::less gives a total order even for pointers into different pages.
      const std::less<const LevelData*> before;
      if (!before(level, page.data()) && before(level, page.data() + page.size())) return true;
    }
  }
  return false;
}

}  // namespace

LevelPackData& ApplicationModel::GetPack(PackType pack) {
  static const std::array<LevelPackData*, kPackCount> packs = {
      &OriginalPack, &LevelPack1,  &LevelPack2,  &LevelPack3, &LevelPack4,  &LevelPack5,
      &LevelPack6,   &LevelPack7,  &LevelPack8,  &LevelPack9, &LevelPack10, &LevelPack11,
      &LevelPack12,  &LevelPack13, &LevelPack14, &LevelPack15};
  const auto index = static_cast<std::int32_t>(pack);
  // A value outside the enum's packs falls back to the original pack, so callers always get a
  // valid reference.
  if (index < 0 || index >= kPackCount) return OriginalPack;
  return *packs[static_cast<std::size_t>(index)];
}

SizeLevels ApplicationModel::GetLevels(PackType pack, DifficultyType difficulty) {
  return GetPack(pack).OfDifficulty(difficulty);
}

void ApplicationModel::LoadLevels() {
  if (Loaded) return;
  std::string name;
  for (int number = 1; number <= 15; ++number) {
    name = "levelpack";
    name += std::to_string(number);
    LoadLevelPack(name, GetPack(static_cast<PackType>(number)));
  }
  LoadLevelPack("levels", OriginalPack);
  // Set even when a resource could not be read; such a pack stays empty until ClearAllData resets
  // the flag and the levels are loaded again.
  Loaded = true;
}

void ApplicationModel::LoadLevelPack(std::string_view packName, LevelPackData& LevelPack) {
  platform::TextResources* texts = platform::GetServices().texts;
  const std::optional<std::string> text =
      texts != nullptr ? texts->LoadText(packName) : std::nullopt;
  // Has to come before the clearing, because the open level is recognised by its address within
  // the pages still stored.
  ForgetLoadedLevelIn(LevelPack);
  LevelPack.ClearAllData();
  // The name decides only whether the two extra fields are dropped from each line.
  const PackType packType = PackTypeFromName(packName);
  if (!text) {
    WriteLog(kNotReadableMessage);
    return;
  }
  // Solved levels count in the pack being filled, whatever the name says, so its counters
  // always match its own levels.
  PackLoader loader(LevelPack);
  ReadLevelLines(*text, packType, loader);
  loader.Finish();
}

// Keeps the address of `level` and shares its grid, so the record must stay in place while it is
// open.
void ApplicationModel::SetLoadedLevel(LevelData& level) {
  LevelID = level.ID;
  LoadedLevelData = &level;
  Data = level.Data;
}

void ApplicationModel::ForgetLoadedLevelIn(LevelPackData& pack) {
  if (LoadedLevelData == nullptr || !PackHolds(pack, LoadedLevelData)) return;
  LevelID.clear();
  LoadedLevelData = nullptr;
  Data.reset();
}

}  // namespace model
