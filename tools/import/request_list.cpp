/*
 * Turns the text of a request list into picture requests and collects a message for each line it
 * rejects. ParseRequestList cuts the text at newlines, drops comments, splits what is left with
 * Words, takes the first word as the picture reference and hands later words to the parser for
 * their key. A request joins the result after its whole line has parsed, so one bad option
 * discards that line but not its neighbours. The threshold and integer parsers write to their
 * output on success alone.
 */
#include "request_list.h"

#include <charconv>

namespace nonogram::import {
namespace {

// '\r' too, so lists saved with Windows line endings read the same.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The words are views into the caller's text, so they last no longer than that text does.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !IsSpace(line[end])) ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// Accepts lower-case ASCII letters, digits and inner hyphens: "red-fox2" passes, "Fox" and "-fox"
// do not. The empty test must come first, because front() and back() need a character.
bool ValidName(std::string_view name) {
  if (name.empty() || name.front() == '-' || name.back() == '-') return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

}  // namespace

bool ParseThresholds(std::string_view text, std::vector<float>& out) {
  std::vector<float> values;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
    // from_chars may stop early, so the end must be reached: "0.5x" fails. Writing the lower bound
    // as !(value > 0) also turns away NaN, which from_chars can read.
    if (item.empty() || ec != std::errc() || end != item.data() + item.size() || !(value > 0.0f) ||
        value > 1.0f) {
      return false;
    }
    values.push_back(value);
    if (comma == std::string_view::npos) break;
    // A trailing comma leaves an empty text here, and the next round rejects it, so "0.5," fails
    // as a whole.
    text.remove_prefix(comma + 1);
  }
  out = std::move(values);
  return true;
}

bool ParseInt(std::string_view text, int low, int high, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
      value > high) {
    return false;
  }
  out = value;
  return true;
}

RequestList ParseRequestList(std::string_view text) {
  RequestList list;
  std::size_t line_number = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A final newline leaves nothing behind and adds no line; blank lines in between still count,
    // so reported numbers match the file.
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    ++line_number;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const auto words = Words(line);
    if (words.empty()) continue;

    PictureRequest request;
    request.line = line_number;
    const std::string_view ref = words.front();
    // The first colon splits, so "a:b:c" gives set "a" and icon "b:c".
    if (const std::size_t colon = ref.find(':'); colon != std::string_view::npos) {
      request.set = std::string(ref.substr(0, colon));
      request.icon = std::string(ref.substr(colon + 1));
      if (request.set.empty() || request.icon.empty()) {
        list.problems.push_back(
            {line_number, "expected SET:ICON, got \"" + std::string(ref) + "\""});
        continue;
      }
    } else {
      request.icon = std::string(ref);
    }
    std::string problem;
    // The loop ends at the first problem, so a line yields at most one message.
    for (std::size_t i = 1; i < words.size() && problem.empty(); ++i) {
      const std::string_view word = words[i];
      const std::size_t eq = word.find('=');
      const std::string_view key = word.substr(0, eq);
      const std::string_view value =
          eq == std::string_view::npos ? std::string_view() : word.substr(eq + 1);
      if (eq == std::string_view::npos) {
        problem = "expected KEY=VALUE, got \"" + std::string(word) + "\"";
      } else if (key == "t") {
        if (!ParseThresholds(value, request.thresholds))
          problem = "bad thresholds \"" + std::string(value) + "\"";
      } else if (key == "name") {
        if (!ValidName(value)) problem = "bad name \"" + std::string(value) + "\"";
        request.name = std::string(value);
      } else if (key == "grid") {
        if (!ParseInt(value, 1, 512, request.pixel_grid))
          problem = "bad grid \"" + std::string(value) + "\"";
      } else if (key == "margin") {
        if (!ParseInt(value, 0, 10, request.margin))
          problem = "bad margin \"" + std::string(value) + "\"";
      } else {
        problem = "unknown option \"" + std::string(key) + "\"";
      }
    }
    if (!problem.empty()) {
      list.problems.push_back({line_number, problem});
      continue;
    }
    list.requests.push_back(std::move(request));
  }
  return list;
}

}  // namespace nonogram::import
