/*
 * Keeps the preferences in memory and exchanges them with the page as one JSON text. The
 * constructor fills the store through ReadPreferencesJson, and Save() passes the Serialized() text
 * to the page's save hook.
 */
#include "platform/web/indexeddb_preference_store.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/store/prefs_json.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
EM_JS(int, nonogram_prefs_write, (const char* json), {
  if (!Module.nonogramSavePrefs) return 0;
  Module.nonogramSavePrefs(UTF8ToString(json));
  return 1;
});
// clang-format on
#else
// Native builds (the store's tests) have no IndexedDB: a save only serialises.
static int nonogram_prefs_write(const char*) {
  return 1;
}
#endif

namespace platform::web {

bool ReadPreferencesJson(std::string_view json, PreferenceStore& store) {
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_object() || value.size() != 1) continue;
    if (const auto i = value.find("int"); i != value.end() && i->is_number_integer()) {
      // Read as 64 bits first, so 3000000000 fails the range check and is skipped instead of being
      // cut down to an int.
      const auto n = i->get<long long>();
      if (n >= INT32_MIN && n <= INT32_MAX) store.SetInt(key, static_cast<int>(n));
    } else if (const auto s = value.find("string"); s != value.end() && s->is_string()) {
      store.SetString(key, s->get<std::string>());
    }
  }
  return true;
}

IndexedDbPreferenceStore::IndexedDbPreferenceStore(std::string_view storedJson, Log* log) {
  // Empty text would fail to parse, so returning here keeps a player with nothing stored from
  // causing the log message.
  if (storedJson.empty()) return;
  if (!ReadPreferencesJson(storedJson, *this) && log != nullptr) {
    log->Write("stored preferences are not readable; starting with none");
  }
}

std::string IndexedDbPreferenceStore::Serialized() const {
  return PreferencesToJson(*this);
}

bool IndexedDbPreferenceStore::Save() {
  MemoryPreferenceStore::Save();
  // True means the page had a hook to take the text, not that its write has finished.
  return nonogram_prefs_write(Serialized().c_str()) != 0;
}

}  // namespace platform::web
