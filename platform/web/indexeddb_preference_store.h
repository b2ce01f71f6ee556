#pragma once

#include <string>
#include <string_view>

#include "platform/memory_preference_store.h"

namespace platform {
class Log;
}

namespace platform::web {

// The browser's preference store: the whole store is one IndexedDB record holding the JSON of
// PreferencesToJson. The page reads the record once before the game starts (its text is
// handed in here); each Save() writes the whole store again in one IndexedDB transaction, so
// with several tabs open the last save wins whole and a record is never half of one tab and
// half of another. A record that is not such JSON is logged and ignored (an empty store).
class IndexedDbPreferenceStore : public MemoryPreferenceStore {
 public:
  IndexedDbPreferenceStore(std::string_view storedJson, Log* log);
  bool Save() override;

  // The text a Save() writes, for tests.
  std::string Serialized() const;
};

// Fills `store` from the JSON of PreferencesToJson. False (with the store untouched) when the
// text is not such an object; entries of the wrong shape are skipped.
bool ReadPreferencesJson(std::string_view json, PreferenceStore& store);

}  // namespace platform::web
