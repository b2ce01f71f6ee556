/*
 * Stores a window rectangle as four decimal numbers, with Format and Parse sharing the order x, y,
 * width, height. Read loads a bounded amount of text and leaves all judgement of it to Parse.
 * Failures come back as nullopt or false and nothing is logged here, so reporting is up to the
 * caller.
 */
#include "platform/sdl/window_placement_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace platform::sdl {

namespace {

constexpr int kLargestSide = 32768;
constexpr int kFarthestPlace = 1 << 20;
// More than any real line holds: a bigger file is not ours.
constexpr std::streamsize kLongestFile = 256;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The next whole number of `text` from `at`, after any spaces.
std::optional<int> NextNumber(std::string_view text, std::size_t& at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  int value = 0;
  const char* begin = text.data() + at;
  // from_chars accepts a minus sign but no plus, and reports a number too large for int as an
  // error. It stops at the first non-digit: "12.5" yields 12, and the ".5" left over then fails
  // the next read or the end check.
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc{} || end == begin) return std::nullopt;
  at += static_cast<std::size_t>(end - begin);
  return value;
}

}  // namespace

std::string WindowPlacementFile::Format(const WindowRect& p) {
  return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.width) + " " +
         std::to_string(p.height) + "\n";
}

std::optional<WindowRect> WindowPlacementFile::Parse(const std::string& text) {
  std::size_t at = 0;
  int numbers[4] = {};
  for (int& n : numbers) {
    const std::optional<int> read = NextNumber(text, at);
    if (!read) return std::nullopt;
    n = *read;
  }
  while (at < text.size() && IsSpace(text[at])) ++at;
  if (at != text.size()) return std::nullopt;
  const WindowRect p{numbers[0], numbers[1], numbers[2], numbers[3]};
  // These limits also keep sums such as x + width small, at most 1048576 + 32768, far from
  // overflowing int.
  if (p.width <= 0 || p.height <= 0 || p.width > kLargestSide || p.height > kLargestSide)
    return std::nullopt;
  if (p.x < -kFarthestPlace || p.x > kFarthestPlace || p.y < -kFarthestPlace ||
      p.y > kFarthestPlace)
    return std::nullopt;
  return p;
}

std::optional<WindowRect> WindowPlacementFile::Read() const {
  if (path_.empty()) return std::nullopt;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte beyond the limit, so an oversized file shows itself: 300 bytes read as 257 and are
  // refused. A shorter file sets the stream's fail bit, hence the check of gcount instead.
  std::string text(static_cast<std::size_t>(kLongestFile) + 1, '\0');
  in.read(text.data(), kLongestFile + 1);
  const std::streamsize got = in.gcount();
  if (got > kLongestFile) return std::nullopt;
  text.resize(static_cast<std::size_t>(got));
  return Parse(text);
}

bool WindowPlacementFile::Write(const WindowRect& placement) const {
  if (path_.empty()) return false;
  const std::string temporary = path_ + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << Format(placement);
    out.flush();
    // Flushing first brings a write error such as a full disk to light here, while the old file is
    // still in place.
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace platform::sdl
