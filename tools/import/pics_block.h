#pragma once

#include <string>

#include "solver/puzzle.h"

namespace nonogram::import {

// One picture in the `.pics` source form: "= name | note", then the rows,
// '#' filled and '.' empty, each line ending in '\n'. A note holding a line
// break would break the file, so breaks become spaces.
std::string FormatPicsBlock(const std::string& name, const std::string& note,
                            const solver::Bitmap& grid);

}  // namespace nonogram::import
