/*
 * Tells whether a string is one of the game's own preference keys, by exact, case-sensitive match
 * against a fixed list and then by the pattern of the page keys.
 */
#include "tools/preference_keys.h"

#include <array>

namespace levels_tool {

namespace {

constexpr std::array<std::string_view, 15> kNamedKeys = {
    "CompletedLevels", "TileColor",     "TutorialDone",  "LockX",          "LockFill",
    "EasySlide",       "SoundsOn",      "BlackFonts",    "PerTag",         "PreviewMode",
    "LowFPS",          "HideLevelName", "ForcePortrait", "ForceLandscape", "AlwaysInvert"};

bool IsPageKey(std::string_view key) {
  // One letter and one or two digits, which also keeps the number below from overflowing.
  if (key.size() < 2 || key.size() > 3) return false;
  if (key[0] != 'V' && key[0] != 'E' && key[0] != 'M' && key[0] != 'H') return false;
  std::string_view digits = key.substr(1);
  // "V01" is not a key the game writes: it formats the pack number without padding.
  if (digits.size() == 2 && digits[0] == '0') return false;
  int pack = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') return false;
    pack = pack * 10 + (digit - '0');
  }
  // "H15" gives 1, then 15, and passes; "H16" is refused.
  return pack <= 15;
}

}  // namespace

bool IsGamePreferenceKey(std::string_view key) {
  for (std::string_view named : kNamedKeys) {
    if (key == named) return true;
  }
  return IsPageKey(key);
}

}  // namespace levels_tool
