#pragma once

#include <string_view>

#include "model/grid.h"
#include "platform/geometry.h"

namespace tutorial {

// One scripted board of the tutorial: its size, its solution, where the board goes, the two
// instruction lines and how far below the board's middle the win message sits.
struct TutorialStep {
  int width = 0;
  int height = 0;
  // Solution rows from the top, '1' filled, rows separated by '/'.
  std::string_view rows;
  platform::Vec2 origin;
  std::string_view firstText;
  std::string_view secondText;
  float winMessageDrop = 0.0f;
};

inline constexpr int kTutorialStepCount = 6;

// The step's script entry; null outside 0 .. kTutorialStepCount - 1.
const TutorialStep* TutorialStepAt(int step);

// The step's solution as a width x height grid, 1 for a filled cell.
model::Grid SolutionOf(const TutorialStep& step);

}  // namespace tutorial
