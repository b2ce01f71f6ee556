#pragma once

namespace automation {
struct Registration;
}

namespace browsing {

// The board-size screens: DifficultySelectScreen, PackDifficultySelectScreen and
// DifficultySelectButton.
void RegisterDifficultySelect(automation::Registration& registration);

}  // namespace browsing
