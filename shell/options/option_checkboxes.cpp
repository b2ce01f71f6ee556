/*
 * Ties each option to its preference key and its ApplicationModel field through one table, which
 * reading, applying and saving all walk in the same order. Ticks are matched to rows by position
 * alone. SaveOptions touches only the store and ApplyOptionTicks only the model, so a caller that
 * wants both must call both.
 */
#include "shell/options/option_checkboxes.h"

#include "model/application_model.h"
#include "model/color_text.h"
#include "platform/preference_store.h"

namespace shell {

using model::ApplicationModel;

const std::array<OptionCheckbox, kOptionCount>& OptionCheckboxes() {
  // Row 0 is SoundsOn, so ticks[0] is the sound setting. Rows and kOptionCount must change
  // together: with too few rows the table still compiles, but the last Field is null and the loops
  // below dereference it.
  static const std::array<OptionCheckbox, kOptionCount> table{{
      {"Checkbox3", "SoundsOn", &ApplicationModel::SoundsOn},
      {"Checkbox2", "LockX", &ApplicationModel::LockX},
      {"Checkbox4", "LockFill", &ApplicationModel::LockFill},
      {"Checkbox1", "EasySlide", &ApplicationModel::EasySlide},
      {"Checkbox7", "BlackFonts", &ApplicationModel::BlackFonts},
      {"Checkbox8", "PerTag", &ApplicationModel::PerTag},
      {"Checkbox9", "PreviewMode", &ApplicationModel::PreviewMode},
      {"Checkbox11", "LowFPS", &ApplicationModel::LowFPS},
      {"Checkbox12", "HideLevelName", &ApplicationModel::HideLevelName},
      {"Checkbox13", "ForceLandscape", &ApplicationModel::ForceLandscape},
      {"Checkbox15", "ForcePortrait", &ApplicationModel::ForcePortrait},
      {"Checkbox14", "AlwaysInvert", &ApplicationModel::AlwaysInvert},
  }};
  return table;
}

OptionTicks CurrentOptionTicks() {
  OptionTicks ticks{};
  for (std::size_t i = 0; i < kOptionCount; ++i) ticks[i] = *OptionCheckboxes()[i].Field;
  return ticks;
}

void ApplyOptionTicks(const OptionTicks& ticks) {
  for (std::size_t i = 0; i < kOptionCount; ++i) *OptionCheckboxes()[i].Field = ticks[i];
}

bool SaveOptions(platform::PreferenceStore& prefs, const OptionTicks& ticks,
                 const platform::Color& tileColor) {
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    prefs.SetInt(OptionCheckboxes()[i].Key, ticks[i] ? 1 : 0);
  }
  prefs.SetString(model::keys::TileColor, model::FormatColor(tileColor));
  return prefs.Save();
}

// The result names the lock to remove, not the one just set: "ForceLandscape" with true gives
// Portrait, and with false gives None. Tags of other check boxes give None too.
ForcedOrientation LockToUntick(std::string_view tag, bool nowTicked) {
  if (!nowTicked) return ForcedOrientation::None;
  if (tag == kForceLandscapeTag) return ForcedOrientation::Portrait;
  if (tag == kForcePortraitTag) return ForcedOrientation::Landscape;
  return ForcedOrientation::None;
}

}  // namespace shell
