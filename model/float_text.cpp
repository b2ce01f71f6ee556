#include "model/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace model {

namespace {

// The browser build's standard library (Emscripten's libc++) has no floating-point
// to_chars/from_chars; there the same shortest round-trip text comes from printf, which the
// game leaves in the "C" locale.
#if defined(__cpp_lib_to_chars)
constexpr bool kFloatCharconv = true;
#else
constexpr bool kFloatCharconv = false;
#endif

template <typename F>
std::to_chars_result ToChars(char* first, char* last, F value) {
  if constexpr (kFloatCharconv) {
    return std::to_chars(first, last, value);
  } else {
    for (int precision = 1; precision <= 9; ++precision) {
      const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*g", precision,
                                  static_cast<double>(value));
      if (n <= 0 || n >= last - first) break;
      if (std::strtof(first, nullptr) == value || precision == 9) return {first + n, std::errc()};
    }
    return {last, std::errc::value_too_large};
  }
}

template <typename F>
std::from_chars_result FromChars(const char* first, const char* last, F& value) {
  if constexpr (kFloatCharconv) {
    return std::from_chars(first, last, value);
  } else {
    const std::string text(first, last);  // strtof needs a terminated string
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || text[0] == ' ' || text[0] == '+') {
      return {first, std::errc::invalid_argument};
    }
    value = parsed;
    return {first + (end - text.c_str()), std::errc()};
  }
}

}  // namespace

void AppendFloat(std::string& out, float value) {
  // Shortest round-trip text; std::to_chars never looks at the locale.
  char buffer[32];
  const auto [end, ec] = ToChars(buffer, buffer + sizeof buffer, value);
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
  const auto [ptr, ec] = FromChars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace model
