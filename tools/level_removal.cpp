/*
 * Finds level lines by identifier and drops lines by number; both functions split the text the
 * same way, so found numbers fit RemoveLines as long as the text has not changed in between.
 */
#include "tools/level_removal.h"

#include <algorithm>

#include "tools/text_lines.h"

namespace levels_tool {

std::vector<std::size_t> FindLinesWithId(std::string_view text, std::string_view id) {
  std::vector<std::size_t> found;
  for (const TextLine& line : SplitLinesKeepingEndings(text)) {
    // Without a comma, the whole line counts as the identifier.
    std::string_view line_id = line.content.substr(0, line.content.find(','));
    if (line_id == id) found.push_back(line.number);
  }
  return found;
}

std::string RemoveLines(std::string_view text, const std::vector<std::size_t>& line_numbers) {
  std::string kept;
  kept.reserve(text.size());
  for (const TextLine& line : SplitLinesKeepingEndings(text)) {
    if (std::find(line_numbers.begin(), line_numbers.end(), line.number) != line_numbers.end()) {
      continue;
    }
    kept.append(line.content);
    kept.append(line.ending);
  }
  return kept;
}

}  // namespace levels_tool
