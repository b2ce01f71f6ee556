// Force-included in every file of the browser build (see browser_libraries.cmake): what
// Emscripten 3.1.6's libc++ lacks of C++20 and the game uses.
//
// std::bit_cast, from the compiler's builtin.
//
// Its libc++ declares std::chars_format but has no floating-point to_chars or
// from_chars, which the game uses for locale-independent number text. These fill the gap with
// the same results for the forms the game writes: the shortest text that reads back to the
// same value (found by trying precisions), fixed, scientific or general with a precision.
// printf and strtof follow the C library's locale, which a browser build never changes from
// "C", so the decimal mark is always '.'.
#pragma once

#ifdef __cplusplus
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

namespace browser_charconv {

template <typename F>
to_chars_result Print(char* first, char* last, const char* format, int precision, F value) {
  const auto room = static_cast<size_t>(last - first);
  char buffer[400];
  const int n = snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(value));
  if (n < 0 || static_cast<size_t>(n) > room) return {last, errc::value_too_large};
  memcpy(first, buffer, static_cast<size_t>(n));
  return {first + n, errc()};
}

template <typename F>
to_chars_result Shortest(char* first, char* last, F value) {
  char buffer[64];
  for (int precision = 1; precision <= 17; ++precision) {
    snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (static_cast<F>(strtod(buffer, nullptr)) == value) break;
  }
  const size_t n = strlen(buffer);
  if (n > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
  memcpy(first, buffer, n);
  return {first + n, errc()};
}

inline const char* Format(chars_format fmt) {
  if (fmt == chars_format::fixed) return "%.*f";
  if (fmt == chars_format::scientific) return "%.*e";
  return "%.*g";
}

template <typename F>
from_chars_result Read(const char* first, const char* last, F& value) {
  if (first == last || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n') {
    return {first, errc::invalid_argument};
  }
  const string text(first, last);  // strtod needs a terminated string
  char* end = nullptr;
  const double parsed = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  value = static_cast<F>(parsed);
  return {first + (end - text.c_str()), errc()};
}

}  // namespace browser_charconv

inline to_chars_result to_chars(char* first, char* last, float value) {
  return browser_charconv::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return browser_charconv::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt,
                                int precision) {
  return browser_charconv::Print(first, last, browser_charconv::Format(fmt), precision, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt,
                                int precision) {
  return browser_charconv::Print(first, last, browser_charconv::Format(fmt), precision, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return browser_charconv::Read(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return browser_charconv::Read(first, last, value);
}

}  // namespace std
#endif
