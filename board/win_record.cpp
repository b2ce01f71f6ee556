/*
 * Keeps the record of solved levels in the preferences and in the model, and counts solves by
 * board width. The stored list is a single comma-separated string, which is searched before an ID
 * is appended so that no ID is added twice.
 */
#include "board/win_record.h"

#include <string>

#include "model/application_model.h"
#include "platform/preference_store.h"

namespace board {

namespace {

// Compares whole entries, so "12" is not found in "112,5". For the last entry the end of the list
// stands in for the comma, which puts start past the end and stops the loop.
bool ListHas(std::string_view list, std::string_view id) {
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    if (list.substr(start, comma - start) == id) return true;
    start = comma + 1;
  }
  return false;
}

}  // namespace

bool RecordSolvedLevel(platform::PreferenceStore* prefs, std::string_view levelId) {
  using model::ApplicationModel;
  bool first = false;
  // Without a store the result is false, yet the model below is still updated.
  if (prefs != nullptr) {
    if (prefs->HasKey(levelId)) prefs->DeleteKey(levelId);
    const std::string_view key = model::keys::CompletedLevels;
    if (prefs->HasKey(key)) {
      const std::string old = prefs->GetString(key);
      if (!ListHas(old, levelId)) {
        prefs->SetString(key, old + "," + std::string(levelId));
        first = true;
      }
    } else {
      prefs->SetString(key, levelId);
      first = true;
    }
    prefs->Save();
  }
  ApplicationModel::CompletedLevels.insert(std::string(levelId));
  if (ApplicationModel::LoadedLevelData != nullptr)
    ApplicationModel::LoadedLevelData->Solved = true;
  return first;
}

void IncrementSolvedLevelCount(int width) {
  model::LevelPackData& pack =
      model::ApplicationModel::GetPack(model::ApplicationModel::SelectedPack);
  switch (width) {
    case 5:
      ++pack.Levels5x5Completed;
      break;
    case 10:
      ++pack.Levels10x10Completed;
      break;
    case 15:
      ++pack.Levels15x15Completed;
      break;
    case 20:
      ++pack.Levels20x20Completed;
      break;
    default:
      break;
  }
}

}  // namespace board
