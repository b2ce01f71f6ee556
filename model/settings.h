#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace model {

// One int setting in the preference store: 1 = on, anything else off, missing = the default.
struct Setting {
  std::string_view Key;
  int Default;
  bool* Field;  // the ApplicationModel field it fills
};

// The twelve settings in the order LoadOptions reads them.
const std::array<Setting, 12>& Settings();

// The setting with this key; null when the key is not a setting's.
const Setting* FindSetting(std::string_view key);

// Writes an int setting to the store and flushes it, as the options screen does; the fields
// take it on the next LoadOptions. False, with the reason, when KEY is not a setting's key.
bool StoreSetting(platform::PreferenceStore& prefs, std::string_view key, int value,
                  std::string* error = nullptr);

}  // namespace model
