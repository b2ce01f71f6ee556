#include "platform/json_text.h"

#include <algorithm>

namespace platform {

std::string LineAndColumn(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const std::size_t lastBreak = before.rfind('\n');
  const std::size_t column =
      1 + (lastBreak == std::string_view::npos ? before.size() : before.size() - lastBreak - 1);
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

bool ParseJsonText(std::string_view text, std::string_view label, nlohmann::json& out,
                   std::string& error) {
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts the bytes it read, the offending one included.
    const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    std::string why = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
    if (const std::size_t colon = why.find(": "); colon != std::string::npos) {
      why = why.substr(colon + 2);
    }
    error = std::string(label) + ": not valid JSON at " + LineAndColumn(text, offset) + ": " + why;
    out = nlohmann::json();
    return false;
  }
}

}  // namespace platform
