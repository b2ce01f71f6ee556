/*
 * Prints the packs row by row, adding each count to its row's sum and its size's running total, so
 * the closing row needs no second look at the packs.
 */
#include "tools/counts_table.h"

#include <array>
#include <iomanip>
#include <sstream>

namespace levels_tool {

std::string FormatCountsTable(const LevelSet& set) {
  std::ostringstream table;
  // The width applies to the next field only, while the alignment persists and must be switched
  // back for the numbers.
  table << std::left << std::setw(12) << "pack" << std::right;
  for (int size : kSizes) {
    table << std::setw(7) << (std::to_string(size) + "x" + std::to_string(size));
  }
  table << std::setw(7) << "total" << '\n';
  // Indexed in step with kSizes, which must therefore hold no more than four sizes.
  std::array<int, 4> totals{};
  for (const LoadedPack& pack : set.packs) {
    table << std::left << std::setw(12) << pack.info.resource << std::right;
    int sum = 0;
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
      int count = pack.CountOfSize(kSizes[i]);
      totals[i] += count;
      sum += count;
      table << std::setw(7) << count;
    }
    table << std::setw(7) << sum << '\n';
  }
  table << std::left << std::setw(12) << "all" << std::right;
  int sum = 0;
  for (int total : totals) {
    table << std::setw(7) << total;
    sum += total;
  }
  table << std::setw(7) << sum << '\n';
  return table.str();
}

}  // namespace levels_tool
