/*
 * Maps a board size to its heading and to the letter that starts its saved-page key, both from one
 * switch.
 */
#include "browsing/level_select/level_select_names.h"

namespace browsing {
namespace {

struct SizeNames {
  std::string_view Title;
  std::string_view KeyLetter;
};

SizeNames NamesOf(model::DifficultyType difficulty) {
  switch (difficulty) {
    case model::DifficultyType::Easy:
      return {"LEVEL SELECT:  MEDIUM", "E"};
    case model::DifficultyType::Moderate:
      return {"LEVEL SELECT:  HARD", "M"};
    case model::DifficultyType::Hard:
      return {"LEVEL SELECT:  EXPERT", "H"};
    // VeryEasy lands here too, with the letter V.
    default:
      return {"LEVEL SELECT:  EASY", "V"};
  }
}

}  // namespace

std::string_view LevelSelectTitle(model::DifficultyType difficulty) {
  return NamesOf(difficulty).Title;
}

// Hard in pack 3 gives "H3". Changing a letter would orphan pages already remembered.
std::string PageSaveKey(model::DifficultyType difficulty, model::PackType pack) {
  return std::string(NamesOf(difficulty).KeyLetter) + std::to_string(static_cast<int>(pack));
}

}  // namespace browsing
