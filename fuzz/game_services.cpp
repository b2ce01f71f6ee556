/*
 * Connects the in-memory services to the global service table and puts the model's static state
 * back to fixed values. Install stores pointers to the members, so later changes to a store are
 * seen without installing again. It leaves the table's engine pointer alone, which callers set
 * themselves.
 */
#include "game_services.h"

#include "model/application_model.h"
#include "model/auto_rotate_check.h"
#include "model/settings.h"
#include "platform/services.h"

namespace fuzz {

void GameServices::Install() {
  platform::Services& services = platform::GetServices();
  services.prefs = &prefs;
  services.texts = &texts;
  services.log = &log;
  services.device = &device;
}

void ResetApplicationModel() {
  using model::ApplicationModel;
  ApplicationModel::SelectedPack = model::PackType::Original;
  ApplicationModel::SelectedDifficulty = model::DifficultyType::Easy;
  ApplicationModel::LevelID.clear();
  // Cleared ahead of the packs, so it is never left pointing into levels that ClearAllData drops.
  ApplicationModel::LoadedLevelData = nullptr;
  ApplicationModel::Data.reset();
  ApplicationModel::ViewSolutionMode = false;
  ApplicationModel::CurrentTutorialLevel = 0;
  for (int number = 0; number < model::kPackCount; ++number) {
    ApplicationModel::GetPack(static_cast<model::PackType>(number)).ClearAllData();
  }
  ApplicationModel::Loaded = false;
  ApplicationModel::CompletedLevels.clear();
  // Walks the settings table, so a setting added there is reset here too.
  for (const model::Setting& setting : model::Settings()) *setting.Field = false;
  for (platform::Color* color : {&ApplicationModel::TileColor, &ApplicationModel::BackgroundColor,
                                 &ApplicationModel::BorderColor, &ApplicationModel::BorderDarkColor,
                                 &ApplicationModel::TextColor, &ApplicationModel::HighlightColor}) {
    *color = {};
  }
  model::AutoRotateCheck::AutoRotationOn = false;
}

}  // namespace fuzz
