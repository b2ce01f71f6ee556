/*
 * Writes floats as text and reads them back strictly, so a finite value survives the round trip
 * exactly.
 */
#include "model/float_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace model {

void AppendFloat(std::string& out, float value) {
  // Shortest round-trip text; std::to_chars never looks at the locale.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec == std::errc()) out.append(buffer, end);
}

std::string FormatFloat(float value) {
  std::string text;
  AppendFloat(text, value);
  return text;
}

std::optional<float> ParseFloat(std::string_view text) {
  if (text.empty()) return std::nullopt;
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one finite number: "1.5x" leaves characters unread, and "inf" and "nan"
  // parse but fail isfinite.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace model
