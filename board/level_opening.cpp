#include "board/level_opening.h"

#include "model/application_model.h"
#include "model/settings.h"
#include "platform/preference_store.h"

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
    default:
      return DifficultyType::Hard;
  }
}

}  // namespace

bool OpenLevelById(std::string_view id, std::string* error) {
  ApplicationModel::LoadCompletedLevels();
  ApplicationModel::LoadOptions();
  // The title screen's fallback when no colour is stored: the grey theme.
  if (!ApplicationModel::LoadColors())
    ApplicationModel::ApplyThemeColor(ApplicationModel::TileColor);
  ApplicationModel::LoadLevels();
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
  if (error != nullptr) {
    error->assign("no level with the ID ");
    error->append(id);
  }
  return false;
}

bool SetIntSetting(platform::PreferenceStore& prefs, std::string_view key, int value,
                   std::string* error) {
  for (const model::Setting& setting : model::Settings()) {
    if (setting.Key == key) {
      prefs.SetInt(key, value);
      prefs.Save();
      return true;
    }
  }
  if (error != nullptr) {
    error->assign("not a setting: ");
    error->append(key);
  }
  return false;
}

}  // namespace board
