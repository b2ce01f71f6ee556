/*
 * Converts between the tools' square pictures and the solver's bitmaps, and judges whether a
 * picture works as a puzzle. JudgePuzzle reduces the picture to its clues, measures them with line
 * logic, and searches for solutions only to word the reason for a failure.
 */
#include "tools/puzzle_check.h"

namespace levels_tool {

solver::Bitmap ToBitmap(const SquarePicture& picture) {
  solver::Bitmap bitmap(picture.Size(), picture.Size());
  for (int c = 0; c < picture.Size(); ++c) {
    for (int r = 0; r < picture.Size(); ++r) bitmap.Set(c, r, picture.Filled(c, r));
  }
  return bitmap;
}

// The side comes from the width: a bitmap 3 wide and 5 high keeps rows 0 to 2, and one 5 wide and
// 3 high leaves rows 3 and 4 empty.
SquarePicture FromBitmap(const solver::Bitmap& bitmap) {
  SquarePicture picture(bitmap.width);
  for (int c = 0; c < bitmap.width; ++c) {
    for (int r = 0; r < bitmap.height && r < bitmap.width; ++r) {
      picture.Set(c, r, bitmap.At(c, r) != 0);
    }
  }
  return picture;
}

PuzzleVerdict JudgePuzzle(const SquarePicture& picture) {
  PuzzleVerdict verdict;
  const solver::Puzzle puzzle = solver::PuzzleFromBitmap(ToBitmap(picture));
  verdict.difficulty = solver::MeasureDifficulty(puzzle);
  verdict.line_solvable = verdict.difficulty.line_solvable;
  // The problem text stays empty for a line-solvable puzzle; the cases below fill it in otherwise.
  if (verdict.line_solvable) return verdict;

  // A modest budget: the answer only words the rejection, it never lets a puzzle pass.
  solver::CheckOptions options;
  options.node_budget = 20000;
  const solver::CheckResult result = solver::CheckPuzzle(puzzle, options);
  const std::string stalled = " (line logic stalls with " +
                              std::to_string(verdict.difficulty.cells_left) + " cells unknown)";
  switch (result.verdict) {
    case solver::Verdict::Multiple:
      verdict.problem = "has more than one solution" + stalled;
      break;
    case solver::Verdict::Unique:
      verdict.problem = "has one solution but needs guessing" + stalled;
      break;
    case solver::Verdict::Undecided:
      verdict.problem = "is not solvable by line logic" + stalled;
      break;
    case solver::Verdict::NoSolution:
    case solver::Verdict::Invalid:
      verdict.problem =
          std::string("is rejected by the solver: ") + solver::VerdictName(result.verdict);
      break;
  }
  return verdict;
}

}  // namespace levels_tool
