/*
 * Cuts a text into lines that are views into it, so the caller must keep the text alive while
 * using them.
 */
#include "tools/text_lines.h"

namespace levels_tool {

std::vector<TextLine> SplitLinesKeepingEndings(std::string_view text) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  std::size_t number = 1;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back({text.substr(start), std::string_view{}, number});
      break;
    }
    std::size_t ending_length = 1;
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ending_length = 2;
    lines.push_back({text.substr(start, end - start), text.substr(end, ending_length), number});
    start = end + ending_length;
    ++number;
  }
  return lines;
}

}  // namespace levels_tool
