/*
 * Looks up layout numbers by board size. The functions with output parameters know only widths 5,
 * 10, 15 and 20; for others they return false and leave the outputs untouched, so callers must
 * check the result. GetMinMeta and BoldSpacingFor have a fallback for every size instead.
 */
#include "board/board_tables.h"

namespace board {

int GetSizeIndex(int size) {
  for (std::size_t i = 0; i < AllowedSizes.size(); ++i) {
    if (AllowedSizes[i] == size) return static_cast<int>(i);
  }
  // -1 means the size is not allowed and must not be used as an index.
  return -1;
}

int BoldSpacingFor(int size) {
  const int index = GetSizeIndex(size);
  // The same index serves both tables, so BoldLineSpacing must keep the order of AllowedSizes.
  if (index >= 0) return BoldLineSpacing[static_cast<std::size_t>(index)];
  // An unlisted size is its own spacing, so 7 gives 7. Zero and negative sizes give 1, which keeps
  // the spacing positive.
  return size > 0 ? size : 1;
}

// Sizes match exactly, with nothing in between: 10 and 12 give 3, but 11 gives 2.
float GetMinMeta(int size) {
  switch (size) {
    case 1:
      return 1.0f;
    case 9:
    case 10:
    case 12:
      return 3.0f;
    case 14:
    case 15:
    case 16:
      return 4.0f;
    case 18:
    case 20:
      return 5.0f;
    case 24:
    case 25:
      return 6.0f;
    default:
      return 2.0f;  // 2 to 8 and anything unknown
  }
}

bool BackgroundSceneScale(int width, platform::Vec2& scale) {
  switch (width) {
    case 5:
      scale = {5, 4};
      return true;
    case 10:
      scale = {8, 6};
      return true;
    case 15:
      scale = {10, 8};
      return true;
    case 20:
      scale = {14, 11};
      return true;
    default:
      return false;
  }
}

bool ToolButtonScale(int width, float& scale) {
  switch (width) {
    case 5:
      scale = 1.4f;
      return true;
    case 10:
      scale = 2.1f;
      return true;
    case 15:
    case 20:
      scale = 2.91f;
      return true;
    default:
      return false;
  }
}

bool ButtonLayoutFor(int width, ButtonLayout& layout) {
  switch (width) {
    case 5:
      // The values fill ButtonLayout by position, so changing the order of its fields changes
      // their meaning here.
      layout = {1.0f, 0.4f, 0.1f, 0.0f, 0.42f, 1.0f};
      return true;
    case 10:
      layout = {1.7f, 0.65f, 0.14f, 0.75f, 1.1f, 1.4f};
      return true;
    case 15:
      layout = {2.4f, 0.85f, 0.16f, 1.75f, 1.8f, 1.8f};
      return true;
    case 20:
      // Differs from width 15 only in the last value, 2.2 instead of 1.8.
      layout = {2.4f, 0.85f, 0.16f, 1.75f, 1.8f, 2.2f};
      return true;
    default:
      return false;
  }
}

bool TitlePlacement(int width, float& scale, float& lift) {
  switch (width) {
    case 5:
      scale = 0.07f;
      lift = 0.9f;
      return true;
    case 10:
      scale = 0.1f;
      lift = 1.3f;
      return true;
    case 15:
    case 20:
      scale = 0.13f;
      lift = 1.6f;
      return true;
    default:
      return false;
  }
}

bool TitleRoom(int width, float& up, float& taller) {
  switch (width) {
    case 5:
      up = 0.5f;
      taller = 0.7f;
      return true;
    case 10:
      up = 0.7f;
      taller = 1.2f;
      return true;
    case 15:
      up = 0.8f;
      taller = 1.4f;
      return true;
    case 20:
      // The values do not all rise with width: `up` drops from 0.8 at 15 to 0.7 here, while
      // `taller` still grows.
      up = 0.7f;
      taller = 1.5f;
      return true;
    default:
      return false;
  }
}

}  // namespace board
