#pragma once

#include <array>

#include "platform/geometry.h"

namespace board {

// Every board side the layout knows, and every how many cells a bold line is drawn for it.
inline constexpr std::array<int, 18> AllowedSizes = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                     10, 12, 14, 15, 16, 18, 20, 24, 25};
inline constexpr std::array<int, 18> BoldLineSpacing = {1, 2, 3, 4, 5, 3, 7, 4, 3,
                                                        5, 4, 7, 5, 4, 6, 5, 6, 5};

// Index of `size` in AllowedSizes, or -1.
int GetSizeIndex(int size);
// Bold-line spacing for a side; a side outside the table gets bold lines at its edges only.
int BoldSpacingFor(int size);
// The smallest clue area (in cells) for a board side.
float GetMinMeta(int size);

// Per board width: the scale of the scenic background; false for other widths.
bool BackgroundSceneScale(int width, platform::Vec2& scale);
// Per board width: the uniform scale of the fill, X and undo buttons; false for other widths.
bool ToolButtonScale(int width, float& scale);

// The button placement table, per board width.
struct ButtonLayout {
  float landscapeDx, landscapeK, landscapeDy;
  float portraitDy, portraitK;
  float backButtonScale;
};
bool ButtonLayoutFor(int width, ButtonLayout& layout);

// Level title: scale and lift above the black border; and the room the fit area makes for it.
bool TitlePlacement(int width, float& scale, float& lift);
bool TitleRoom(int width, float& up, float& taller);

}  // namespace board
