#pragma once

#include <string_view>

namespace platform {
class PreferenceStore;
}

namespace board {

// Records a solved level: deletes its saved board, appends its ID to "CompletedLevels" unless
// it is already there, flushes, and adds it to ApplicationModel::CompletedLevels (and marks
// LoadedLevelData solved). Returns true when this was the level's first solution, which is
// when the caller counts it in its pack (IncrementSolvedLevelCount).
bool RecordSolvedLevel(platform::PreferenceStore* prefs, std::string_view levelId);

// Adds one to the completed counter of ApplicationModel::SelectedPack for a board of `width`
// (5, 10, 15, 20); other widths change nothing.
void IncrementSolvedLevelCount(int width);

}  // namespace board
