/*
 * Formats solved and total counts as one line of text, using to_chars so that the locale has no
 * influence.
 */
#include "browsing/difficulty_select/progress_count_line.h"

#include <charconv>

namespace browsing {
namespace {

std::string Shortest(float v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

std::string TwoDecimals(float v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string ProgressCountLine(float value, float maxValue) {
  std::string line = Shortest(value) + " / " + Shortest(maxValue);
  // Tested before the division, so 0 of 0 ends here and is never divided.
  if (value == maxValue) return line + "  (DONE)";
  return line + "    [" + TwoDecimals(value / maxValue * 100.0f) + "%]";
}

}  // namespace browsing
