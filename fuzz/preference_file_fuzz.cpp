// The preference store file as the desktop game opens it at start-up. Whatever the file holds,
// opening must give a working store, the title screen's reads over it must succeed, its dump
// must be valid JSON, and a save the store reports as done must be there on the next start.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "game_services.h"
#include "model/application_model.h"
#include "platform/memory_preference_store.h"
#include "platform/services.h"
#include "platform/store/prefs_json.h"
#include "platform/store/sqlite_preference_store.h"
#include "sqlite_memory.h"

namespace {

// The store, its journal and whatever it set aside: everything in the scratch folder.
void RemoveStoreFiles() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(fuzz::ScratchFolder(), ec)) {
    fuzz::RemovePath(entry.path().string());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::GameServices services;
  static const std::string path = fuzz::ScratchFolder() + "/prefs.sqlite3";
  fuzz::UsePooledSqliteMemory();
  RemoveStoreFiles();
  fuzz::WriteFile(path, std::span(data, size));
  services.Install();
  fuzz::ResetApplicationModel();

  bool saved = false;
  {
    platform::SqlitePreferenceStore store(path, &services.log);
    platform::GetServices().prefs = &store;
    // The dump writes bytes that are not UTF-8 as U+FFFD, so keys differing only there share
    // one entry: expect one entry per key as the dump spells it.
    std::set<std::string> spelled;
    store.ForEach([&](const std::string& key, const int*, const std::string*) {
      platform::MemoryPreferenceStore one;
      one.SetInt(key, 0);
      const nlohmann::json alone = nlohmann::json::parse(platform::PreferencesToJson(one));
      spelled.insert(alone.begin().key());
    });
    const std::string dump = platform::PreferencesToJson(store);
    const nlohmann::json parsed = nlohmann::json::parse(dump, nullptr, false);
    fuzz::Expect(!parsed.is_discarded() && parsed.is_object(), "the dump is a JSON object");
    fuzz::Expect(parsed.size() == spelled.size(), "one dump entry per key as the dump spells it");

    // The title screen's reads; an unreadable colour is replaced and saved on the way.
    model::ApplicationModel::LoadCompletedLevels();
    model::ApplicationModel::LoadOptions();
    model::ApplicationModel::LoadColors();

    store.SetString("fuzz-saved", "kept");
    store.SetInt("LockX", 7);
    saved = store.Save();
    fuzz::Expect(!saved || store.IsBackedByFile(), "only a file-backed store saves");
    fuzz::Expect(store.GetString("fuzz-saved") == "kept", "the store keeps what it was given");
    platform::GetServices().prefs = &services.prefs;
  }
  if (saved) {
    const platform::SqlitePreferenceStore reopened(path, &services.log);
    fuzz::Expect(reopened.GetString("fuzz-saved") == "kept" && reopened.GetInt("LockX") == 7,
                 "a reported save is there on the next start");
  }
  RemoveStoreFiles();
  return 0;
}
