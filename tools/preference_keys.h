#pragma once

#include <string_view>

namespace levels_tool {

// A level's identifier is also the key of its saved board in the preference store, so it
// must never collide with one of the game's own keys: "CompletedLevels", "TileColor",
// "TutorialDone", the twelve settings and the level-select page keys "V0" ... "H15".
bool IsGamePreferenceKey(std::string_view key);

}  // namespace levels_tool
