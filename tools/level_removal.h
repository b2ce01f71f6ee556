#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace levels_tool {

// 1-based numbers of the lines of a resource text whose identifier (the text before the first
// comma) is exactly `id`.
std::vector<std::size_t> FindLinesWithId(std::string_view text, std::string_view id);

// The text without the given lines: each dropped line goes together with its own end mark,
// every other byte stays as it was.
std::string RemoveLines(std::string_view text, const std::vector<std::size_t>& line_numbers);

}  // namespace levels_tool
