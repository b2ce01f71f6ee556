#pragma once

#include <cstdint>

namespace model {

// Plain enumerations of the game; code compares them by value, so the values are fixed.

// What the player has put on a tile.
enum class TileState : std::int32_t { Empty = 0, Filled = 1, Crossed = 2 };

// The board size chosen on a difficulty screen (VeryEasy 5x5 ... Hard 20x20); Tutorial opens
// the tutorial and has no size.
enum class DifficultyType : std::int32_t {
  VeryEasy = 0,
  Easy = 1,
  Moderate = 2,
  Hard = 3,
  Tutorial = 4,
};

// The level set being played: the original set or one of the fifteen numbered packs.
enum class PackType : std::int32_t {
  Original = 0,
  PlayerPack1 = 1,
  PlayerPack2 = 2,
  PlayerPack3 = 3,
  PlayerPack4 = 4,
  PlayerPack5 = 5,
  PlayerPack6 = 6,
  PlayerPack7 = 7,
  PlayerPack8 = 8,
  PlayerPack9 = 9,
  PlayerPack10 = 10,
  PlayerPack11 = 11,
  PlayerPack12 = 12,
  PlayerPack13 = 13,
  PlayerPack14 = 14,
  PlayerPack15 = 15,
};

inline constexpr int kPackCount = 16;

// A board side length in cells; the value is the number of cells.
enum class ESize : std::int32_t {
  Size1 = 1,
  Size2 = 2,
  Size3 = 3,
  Size4 = 4,
  Size5 = 5,
  Size6 = 6,
  Size7 = 7,
  Size8 = 8,
  Size9 = 9,
  Size10 = 10,
  Size12 = 12,
  Size14 = 14,
  Size15 = 15,
  Size16 = 16,
  Size18 = 18,
  Size20 = 20,
  Size24 = 24,
  Size25 = 25,
};

// The role of one button of the title screen.
enum class ButtonType : std::int32_t { Play = 0, Options = 1, About = 2, PlayerLevels = 3 };

}  // namespace model
