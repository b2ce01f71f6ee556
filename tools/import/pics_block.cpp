/*
 * Builds the header line first, adding the separator and note when there is a note, then one line
 * of '#' and '.' for each grid row.
 */
#include "pics_block.h"

namespace nonogram::import {

std::string FormatPicsBlock(const std::string& name, const std::string& note,
                            const solver::Bitmap& grid) {
  std::string out = "= " + name;
  if (!note.empty()) {
    out += " | ";
    for (char c : note) out += (c == '\n' || c == '\r') ? ' ' : c;
  }
  out += '\n';
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) out += grid.At(x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

}  // namespace nonogram::import
