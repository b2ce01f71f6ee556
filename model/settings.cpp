/*
 * Ties each stored option key to its default and to the model field it fills, and applies the
 * options to the device. One table serves both directions: loading walks it to fill the fields,
 * and storing uses it to refuse unknown keys. Storing leaves the fields alone.
 */
#include "model/settings.h"

#include "model/application_model.h"
#include "model/auto_rotate_check.h"
#include "platform/device.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace model {

const std::array<Setting, 12>& Settings() {
  using M = ApplicationModel;
  static const std::array<Setting, 12> settings = {{
      {"LockX", 1, &M::LockX},
      {"LockFill", 1, &M::LockFill},
      {"EasySlide", 1, &M::EasySlide},
      {"SoundsOn", 1, &M::SoundsOn},
      {"BlackFonts", 1, &M::BlackFonts},
      {"PerTag", 1, &M::PerTag},
      {"PreviewMode", 0, &M::PreviewMode},
      {"LowFPS", 0, &M::LowFPS},
      {"HideLevelName", 0, &M::HideLevelName},
      {"ForcePortrait", 0, &M::ForcePortrait},
      {"ForceLandscape", 0, &M::ForceLandscape},
      {"AlwaysInvert", 0, &M::AlwaysInvert},
  }};
  return settings;
}

// The pointer leads into the static table, so it stays valid for the rest of the run.
const Setting* FindSetting(std::string_view key) {
  for (const Setting& setting : Settings()) {
    if (setting.Key == key) return &setting;
  }
  return nullptr;
}

bool StoreSetting(platform::PreferenceStore& prefs, std::string_view key, int value,
                  std::string* error) {
  // Refused before the store is touched. The value itself is not checked: a 2 is stored as it is
  // and later loads as off.
  if (FindSetting(key) == nullptr) {
    if (error != nullptr) error->assign("not a setting: ").append(key);
    return false;
  }
  prefs.SetInt(key, value);
  prefs.Save();
  return true;
}

void ApplicationModel::LoadOptions() {
  const platform::PreferenceStore* prefs = platform::GetServices().prefs;
  for (const Setting& setting : Settings()) {
    // A key holding a string rather than an int reads as its default.
    const int value = prefs != nullptr && prefs->HasKey(setting.Key)
                          ? prefs->GetInt(setting.Key, setting.Default)
                          : setting.Default;
    *setting.Field = value == 1;
  }
  // Frame rate and rotation follow the loop because they read the fields it has just filled. If
  // both orientations are forced, portrait wins.
  SetFramerate();
  if (ForcePortrait) {
    AutoRotateCheck::SetToggleAutoRotation(platform::ScreenOrientation::Portrait);
  } else if (ForceLandscape) {
    AutoRotateCheck::SetToggleAutoRotation(platform::ScreenOrientation::LandscapeLeft);
  } else {
    AutoRotateCheck::SetToggleAutoRotation(true);
  }
}

void ApplicationModel::SetFramerate() {
  platform::Device* device = platform::GetServices().device;
  if (device == nullptr) return;
  device->SetVSyncCount(LowFPS ? 2 : 1);
  device->SetTargetFrameRate(LowFPS ? 30 : 60);
}

}  // namespace model
