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
  } catch (const nlohmann::json::exception& e) {
    // Other refusals (a number too large for a double, "number overflow parsing '1e999'")
    // carry no offset; the quoted token is found in the text instead.
    std::string why = e.what();
    if (const std::size_t bracket = why.find("] "); bracket != std::string::npos) {
      why = why.substr(bracket + 2);
    }
    std::string where;
    const std::size_t open = why.find('\'');
    const std::size_t close = open == std::string::npos ? open : why.find('\'', open + 1);
    if (close != std::string::npos && close > open + 1) {
      const std::size_t at = text.find(why.substr(open + 1, close - open - 1));
      if (at != std::string_view::npos) where = " at " + LineAndColumn(text, at);
    }
    error = std::string(label) + ": not valid JSON" + where + ": " + why;
    out = nlohmann::json();
    return false;
  }
}

}  // namespace platform
