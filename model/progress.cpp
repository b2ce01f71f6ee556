#include "model/application_model.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace model {

void ApplicationModel::LoadCompletedLevels() {
  CompletedLevels.clear();
  platform::PreferenceStore* prefs = platform::GetServices().prefs;
  if (prefs == nullptr || !prefs->HasKey(keys::CompletedLevels)) return;
  const std::string record = prefs->GetString(keys::CompletedLevels);
  // Every piece counts, an empty one as the empty ID; duplicates collapse in the set.
  std::string_view rest = record;
  while (true) {
    const std::size_t comma = rest.find(',');
    CompletedLevels.emplace(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

void ApplicationModel::ClearAllData() {
  if (platform::PreferenceStore* prefs = platform::GetServices().prefs) {
    prefs->DeleteAll();
    prefs->Save();
  }
  Loaded = false;
  CompletedLevels.clear();
  for (int number = 0; number < kPackCount; ++number) {
    LevelPackData& pack = GetPack(static_cast<PackType>(number));
    // The opened level dies with its pack; no pointer may outlive it.
    ForgetLoadedLevelIn(pack);
    pack.ClearAllData();
  }
}

}  // namespace model
