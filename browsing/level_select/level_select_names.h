#pragma once

#include <string>
#include <string_view>

#include "model/enums.h"

namespace browsing {

// The heading of the level select screen for a board size ("LEVEL SELECT:  EASY" ...); a
// value outside VeryEasy .. Hard gives the EASY heading.
std::string_view LevelSelectTitle(model::DifficultyType difficulty);

// The preference key remembering the page shown for a size of a pack: the size's letter
// ("V", "E", "M", "H") and the pack number, "V0" .. "H15".
std::string PageSaveKey(model::DifficultyType difficulty, model::PackType pack);

}  // namespace browsing
