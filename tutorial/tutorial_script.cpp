/*
 * Keeps the tutorial's boards in a compile-time table and turns an entry's row string into a grid
 * of ones and zeros. A caller fetches an entry by index, checks it for null and hands it to the
 * conversion, which depends on that entry alone.
 */
#include "tutorial/tutorial_script.h"

#include <array>

namespace tutorial {

namespace {

// Six boards; the last one brings in the X.
constexpr std::array<TutorialStep, kTutorialStepCount> kSteps = {{
    {3,
     1,
     "111",
     {-0.8f, -2.0f},
     "TOUCH SQUARES TO FILL THEM IN.",
     "FILL IN ALL THE SQUARES BELOW.",
     2.0f},
    {5,
     1,
     "01111",
     {-1.8f, -2.0f},
     "THE NUMBERS ON THE SIDE OF THE\nGRID ARE HINTS.",
     "THEY INDICATE HOW MANY SQUARES\nYOU NEED TO FILL IN THAT LINE.",
     2.0f},
    {5,
     1,
     "11011",
     {-1.8f, -2.0f},
     "SOME LINES WILL HAVE MORE THAN\nONE NUMBER.",
     "YOU MUST LEAVE AT LEAST ONE EMPTY\nSQUARE IN BETWEEN THESE NUMBERS.",
     2.0f},
    {3,
     3,
     "110/111/111",
     {-0.8f, -2.0f},
     "YOU SHOULD NEVER HAVE TO GUESS.",
     "EVERY PUZZLE CAN BE WORKED OUT\nWITH THE POWER OF LOGIC.",
     3.0f},
    {3,
     3,
     "011/111/001",
     {-0.8f, -2.0f},
     "YOU CAN UNDO YOUR LAST MOVE\nWITH THE UNDO BUTTON BELOW.",
     "YOU CAN UNDO AS MUCH AS\nYOU WANT.",
     3.0f},
    {5,
     5,
     "11111/10001/10101/10001/11111",
     {-0.8f, -2.0f},
     "DON'T FORGET TO USE THE X.",
     "LARGER PUZZLES WILL REQUIRE IT.",
     0.0f},
}};

}  // namespace

const TutorialStep* TutorialStepAt(int step) {
  // The range check has to precede the cast, since a negative step would become a huge index.
  if (step < 0 || step >= kTutorialStepCount) return nullptr;
  return &kSteps[static_cast<std::size_t>(step)];
}

model::Grid SolutionOf(const TutorialStep& step) {
  model::Grid grid(step.width, step.height, 0);
  int column = 0, row = 0;
  for (const char ch : step.rows) {
    if (ch == '/') {
      ++row;
      column = 0;
      continue;
    }
    // Characters outside the grid are dropped, and cells the string never reaches keep their 0.
    // With "110/111/111", the third character clears column 2 of row 0, then '/' restarts at
    // column 0 of row 1.
    if (grid.Contains(column, row)) grid(column, row) = ch == '1' ? 1 : 0;
    ++column;
  }
  return grid;
}

}  // namespace tutorial
