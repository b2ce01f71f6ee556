/*
 * Looks a level up by its ID and makes it the loaded one. The search goes through the packs in
 * order, and in each through the page maps from 5x5 to 20x20, stopping at the first match. Pack
 * and difficulty are set before SetLoadedLevel; when nothing matches, the selection is left as it
 * was.
 */
#include "board/level_opening.h"

#include "model/application_model.h"
#include "model/start_up.h"

namespace board {

using model::ApplicationModel;
using model::DifficultyType;
using model::PackType;

namespace {

DifficultyType DifficultyOfSize(int size) {
  switch (size) {
    case 5:
      return DifficultyType::VeryEasy;
    case 10:
      return DifficultyType::Easy;
    case 15:
      return DifficultyType::Moderate;
    // Takes 20 as well as any size not listed above.
    default:
      return DifficultyType::Hard;
  }
}

}  // namespace

bool OpenLevelById(std::string_view id, std::string* error) {
  // Without a stored colour the board is themed from mid grey, as LoadColors leaves TileColor.
  if (!model::StartUp().colorStored) ApplicationModel::ApplyThemeColor(ApplicationModel::TileColor);
  for (int p = 0; p < model::kPackCount; ++p) {
    const auto pack = static_cast<PackType>(p);
    model::LevelPackData& data = ApplicationModel::GetPack(pack);
    for (model::PageMap* pages :
         {&data.Levels5x5, &data.Levels10x10, &data.Levels15x15, &data.Levels20x20}) {
      for (auto& [index, page] : *pages) {
        for (model::LevelData& level : page) {
          if (level.ID != id) continue;
          ApplicationModel::SelectedPack = pack;
          ApplicationModel::SelectedDifficulty = DifficultyOfSize(level.Size);
          ApplicationModel::SetLoadedLevel(level);
          return true;
        }
      }
    }
  }
  // The error text is written only on failure; a successful call leaves it untouched.
  if (error != nullptr) {
    error->assign("no level with the ID ");
    error->append(id);
  }
  return false;
}

}  // namespace board
