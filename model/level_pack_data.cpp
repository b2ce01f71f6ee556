/*
 * Empties a pack and picks the pages and counters that belong to one board size. Difficulties are
 * translated to side lengths first, so the choice of members is made in one place, OfSize.
 */
#include "model/level_pack_data.h"

namespace model {

void LevelPackData::ClearAllData() {
  Levels5x5.clear();
  Levels10x10.clear();
  Levels15x15.clear();
  Levels20x20.clear();
  Levels5x5Count = Levels10x10Count = Levels15x15Count = Levels20x20Count = 0;
  Levels5x5Completed = Levels10x10Completed = Levels15x15Completed = Levels20x20Completed = 0;
}

SizeLevels LevelPackData::OfDifficulty(DifficultyType difficulty) {
  switch (difficulty) {
    case DifficultyType::VeryEasy:
      return OfSize(5);
    case DifficultyType::Easy:
      return OfSize(10);
    case DifficultyType::Moderate:
      return OfSize(15);
    case DifficultyType::Hard:
      return OfSize(20);
    case DifficultyType::Tutorial:
      break;
  }
  return {};
}

// The result points at this pack's own members: changes through it change the pack, and it must
// not outlive the pack. It stays usable after ClearAllData.
SizeLevels LevelPackData::OfSize(int size) {
  switch (size) {
    case 5:
      return {&Levels5x5, &Levels5x5Count, &Levels5x5Completed};
    case 10:
      return {&Levels10x10, &Levels10x10Count, &Levels10x10Completed};
    case 15:
      return {&Levels15x15, &Levels15x15Count, &Levels15x15Completed};
    case 20:
      return {&Levels20x20, &Levels20x20Count, &Levels20x20Completed};
    default:
      break;
  }
  return {};
}

}  // namespace model
