#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/color.h"

namespace platform {
class PreferenceStore;
}

namespace shell {

// One check box of the options screen: its scene object, the setting it edits (preference key)
// and the ApplicationModel field that mirrors the setting.
struct OptionCheckbox {
  std::string_view ObjectName;
  std::string_view Key;
  bool* Field;
};

inline constexpr std::size_t kOptionCount = 12;
using OptionTicks = std::array<bool, kOptionCount>;

// The twelve check boxes in the order OK writes them (there are no boxes 5, 6 and 10).
const std::array<OptionCheckbox, kOptionCount>& OptionCheckboxes();

// The ticks as ApplicationModel holds them now, in OptionCheckboxes() order.
OptionTicks CurrentOptionTicks();
// Copies the ticks into the ApplicationModel fields.
void ApplyOptionTicks(const OptionTicks& ticks);

// Writes the twelve settings (1 ticked, 0 not) and "TileColor", then saves once. The store
// writes everything since its last save as one transaction, so a crash leaves either none of
// these values on disk or all of them, never an old colour with new ticks. False when the store
// could not save.
bool SaveOptions(platform::PreferenceStore& prefs, const OptionTicks& ticks,
                 const platform::Color& tileColor);

// The two orientation locks exclude each other: ticking one unticks the other. Unticking
// never ticks anything.
enum class ForcedOrientation { None, Landscape, Portrait };
inline constexpr std::string_view kForceLandscapeTag = "ForceLandscape";
inline constexpr std::string_view kForcePortraitTag = "ForcePortrait";

// The lock to untick after the check box tagged `tag` was toggled to `nowTicked`; None when
// nothing else changes.
ForcedOrientation LockToUntick(std::string_view tag, bool nowTicked);

}  // namespace shell
