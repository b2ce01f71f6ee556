#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "picture_sources.h"

namespace nonogram::import {

struct RequestListProblem {
  std::size_t line = 0;
  std::string message;
};

struct RequestList {
  std::vector<PictureRequest> requests;
  std::vector<RequestListProblem> problems;
};

// One request per line, `#` starts a comment:
//   SET:ICON [t=0.5,0.4] [name=NAME] [grid=24] [margin=1]
//   path/to/file.svg [options as above]
// `t` lists the thresholds to try, `grid` marks an SVG drawn on a pixel grid,
// `name` overrides the puzzle name taken from the icon. A bad line is reported
// and skipped; the rest are still read.
RequestList ParseRequestList(std::string_view text);

// Parses "0.5,0.4,0.35"; false when any entry is not a number in (0, 1].
bool ParseThresholds(std::string_view text, std::vector<float>& out);

// Parses a whole decimal number in [low, high].
bool ParseInt(std::string_view text, int low, int high, int& out);

}  // namespace nonogram::import
