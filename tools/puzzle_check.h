#pragma once

#include <string>

#include "solver/check.h"
#include "solver/puzzle.h"
#include "tools/square_picture.h"

namespace levels_tool {

solver::Bitmap ToBitmap(const SquarePicture& picture);
SquarePicture FromBitmap(const solver::Bitmap& bitmap);  // the bitmap must be square

// What the solver makes of a picture as a puzzle.
struct PuzzleVerdict {
  // Line logic alone finishes the board, so the solution is unique and no guess is needed.
  bool line_solvable = false;
  solver::Difficulty difficulty;
  // When not line-solvable: "has more than one solution", "needs guessing" ...
  std::string problem;
};

// Line logic first; only when it stalls does the search run, to say why the puzzle fails.
PuzzleVerdict JudgePuzzle(const SquarePicture& picture);

}  // namespace levels_tool
