#pragma once

#include <cstdint>
#include <vector>

#include "solver/puzzle.h"

namespace solver {

enum class Verdict {
  Invalid,     // the puzzle is malformed (see ValidatePuzzle)
  NoSolution,  // no picture satisfies the clues
  Unique,      // exactly one picture does
  Multiple,    // at least two do
  Undecided,   // the node budget ran out first
};

const char* VerdictName(Verdict verdict);

// How hard a puzzle is for a player who reasons line by line. Measured on the propagation
// from the empty board (one "pass" = re-solving every line changed by the previous pass, which
// is how a careful player sweeps the board), plus what the search needed beyond that.
struct Difficulty {
  bool line_solvable = false;   // line logic alone finishes the board
  int passes = 0;               // sweeps until line logic stalls or finishes
  int line_solves = 0;          // lines examined by line logic
  int min_cells_per_pass = 0;   // the thinnest sweep: few cells decided means a hard bottleneck
  int cells_left = 0;           // unknown cells when line logic stalls
  bool needed_search = false;   // guessing (branching) was required to decide uniqueness
  bool needed_probing = false;  // plain guessing ran long and the search fell back to probing
  // One comparable number, larger = harder. Line-solvable puzzles always score below those
  // that need search; among them more passes, then more line work, rank harder.
  std::int64_t score = 0;
};

struct CheckOptions {
  // Search nodes (branch points) allowed before the answer becomes Undecided.
  std::int64_t node_budget = 200000;
  // Of those, how many plain guessing may use before the search starts over with probing
  // (both values of every open cell tried before each guess). Guessing settles most puzzles
  // in a few nodes; probing tames the rare ones that would otherwise take millions.
  std::int64_t guessing_nodes = 300;
};

struct CheckResult {
  Verdict verdict = Verdict::Invalid;
  // Unique: the solution. Multiple: two distinct solutions. Otherwise empty.
  std::vector<Bitmap> solutions;
  Difficulty difficulty;
  std::int64_t nodes = 0;  // search nodes used
  std::string problem;     // for Invalid: what ValidatePuzzle reported
};

// The full check: line logic, then a search that proves uniqueness or finds a second answer.
CheckResult CheckPuzzle(const Puzzle& puzzle, const CheckOptions& options = {});

// Line logic only, from the given grid (which must have the puzzle's size) to its fixpoint.
// Returns false on a contradiction or an invalid puzzle; the grid then holds what was
// deduced before the contradiction showed.
bool Propagate(const Puzzle& puzzle, CellGrid& grid);

// Whether line logic alone, from the empty board, finishes the puzzle (which then has exactly
// that one solution).
bool LineSolvable(const Puzzle& puzzle);

// Difficulty of the line logic only (no search); needed_search stays false.
Difficulty MeasureDifficulty(const Puzzle& puzzle);

}  // namespace solver
