#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace levels_tool {

// One line of a resource text together with the end mark that closed it, so a file can be
// rewritten byte for byte after dropping some of its lines.
struct TextLine {
  std::string_view content;  // without the end mark
  std::string_view ending;   // "\n", "\r", "\r\n", or empty for a last line without one
  std::size_t number = 0;    // 1-based
};

// Splits at LF, CR and CRLF. A text ending in an end mark has no empty line after it, the way
// the game reads it; an empty text has no lines.
std::vector<TextLine> SplitLinesKeepingEndings(std::string_view text);

}  // namespace levels_tool
