#pragma once

#include <string>
#include <vector>

#include "solver/puzzle.h"

namespace nonogram::import {

struct SheetEntry {
  std::string label;
  solver::Bitmap grid;
  bool accepted = true;  // rejected candidates are drawn in red, to see why
};

// Writes a PNG of the grids in rows with their labels, for judging by eye
// which pictures read at their size. False when the file cannot be written.
bool WriteContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       int columns = 8);

}  // namespace nonogram::import
