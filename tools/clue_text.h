#pragma once

#include <string>
#include <string_view>

#include "solver/puzzle.h"

namespace levels_tool {

// Reads a puzzle written as its clues:
//   rows: 1 1/3/5/3/1
//   cols: 2/4/4/4/2
// One "rows:" and one "cols:" (or "columns:") line, in either order. Lines are separated by
// '/', the runs of a line by spaces, in reading order (a row's runs left to right, a
// column's top to bottom); "0" or nothing between two slashes is an empty line. Blank lines
// and lines starting with '#' are ignored. Returns false with `error` naming the line.
bool ParseClueText(std::string_view text, solver::Puzzle& puzzle, std::string& error);

// Whether the text looks like the clue form rather than a level line.
bool LooksLikeClueText(std::string_view text);

}  // namespace levels_tool
