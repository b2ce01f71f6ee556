#pragma once

#include <string>
#include <string_view>

namespace board {

// The scene of the play board.
inline constexpr const char* kBoardScene = "level1";

// Runs the start-up reads (model::StartUp; with no stored colour, the theme derived from mid
// grey), then opens the level with this ID as the level select screen would (pack,
// difficulty, LevelID, LoadedLevelData, Data). False with the reason when no loaded level has
// that ID.
bool OpenLevelById(std::string_view id, std::string* error = nullptr);

}  // namespace board
