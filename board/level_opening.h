#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
class PreferenceStore;
}  // namespace platform

namespace board {

// The scene of the play board.
inline constexpr const char* kBoardScene = "level1";

// Runs the title screen's start-up reads (progress, settings, colours, levels), then opens the
// level with this ID as the level select screen would (pack, difficulty, LevelID,
// LoadedLevelData, Data). False with the reason when no loaded level has that ID.
bool OpenLevelById(std::string_view id, std::string* error = nullptr);

// Writes an int setting to the store and flushes it. False when KEY is not a setting's key.
bool SetIntSetting(platform::PreferenceStore& prefs, std::string_view key, int value,
                   std::string* error = nullptr);

}  // namespace board
