/*
 * Fills desktop options from environment variables. ApplyEnvironment reads each variable and hands
 * shot and tap texts to parsers that accept the whole text or nothing; a refused text is logged
 * and leaves the options as they were. A shot or taps already set by the caller win over the
 * environment, while the on/off switches can be turned on here but not off.
 */
#include "platform/sdl/desktop_environment.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/log.h"

namespace platform::sdl {

namespace {

// The whole text must be a number that fits and is at least 1, so "", "0", "+3" and "12x" all
// fail.
bool ParseFrame(std::string_view text, std::uint64_t& frame) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, frame);
  return ec == std::errc() && ptr == end && frame >= 1;
}

bool ParseCoordinate(std::string_view text, float& value) {
  if (text.empty()) return false;
  // strtof needs a terminated string; coordinates are short.
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtof(copy.c_str(), &end);
  // The end check refuses trailing text such as "12px"; isfinite refuses "nan", "inf" and numbers
  // too large for a float.
  return end == copy.c_str() + copy.size() && std::isfinite(value);
}

// A variable set to an empty text counts as unset.
const char* Get(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::optional<ShotSetting> ParseShotSetting(std::string_view text) {
  // Only the first colon separates, so "3:a:b.png" gives frame 3 and path "a:b.png".
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  ShotSetting shot;
  if (!ParseFrame(text.substr(0, colon), shot.frame)) return std::nullopt;
  shot.path = std::string(text.substr(colon + 1));
  if (shot.path.empty()) return std::nullopt;
  return shot;
}

std::optional<std::vector<SyntheticTap>> ParseTapSetting(std::string_view text) {
  std::vector<SyntheticTap> taps;
  while (!text.empty()) {
    const std::size_t semicolon = text.find(';');
    const std::string_view one = text.substr(0, semicolon);
    // The rest after the semicolon is the next round's input. One trailing semicolon is therefore
    // harmless, but an empty entry, as in ";;", has no colons and refuses the whole list.
    text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
    const std::size_t first = one.find(':');
    const std::size_t second =
        first == std::string_view::npos ? std::string_view::npos : one.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    SyntheticTap tap;
    // For "5:100:200" the colons are at 1 and 5, so x is the 3 characters from index 2.
    if (!ParseFrame(one.substr(0, first), tap.frame) ||
        !ParseCoordinate(one.substr(first + 1, second - first - 1), tap.x) ||
        !ParseCoordinate(one.substr(second + 1), tap.y)) {
      return std::nullopt;
    }
    taps.push_back(tap);
  }
  if (taps.empty()) return std::nullopt;
  return taps;
}

void ApplyEnvironment(DesktopOptions& options, Log& log) {
  if (const char* shot = Get("NONOGRAM_DESKTOP_SHOT"); shot && options.shotAfterFrames == 0) {
    if (std::optional<ShotSetting> parsed = ParseShotSetting(shot)) {
      options.shotAfterFrames = parsed->frame;
      options.shotPath = parsed->path;
    } else {
      log.Write(std::string("NONOGRAM_DESKTOP_SHOT ignored, not N:FILE: ") + shot);
    }
  }
  if (const char* tap = Get("NONOGRAM_DESKTOP_TAP"); tap && options.taps.empty()) {
    if (std::optional<std::vector<SyntheticTap>> parsed = ParseTapSetting(tap)) {
      options.taps = *parsed;
    } else {
      log.Write(std::string("NONOGRAM_DESKTOP_TAP ignored, not K:X:Y: ") + tap);
    }
  }
  if (const char* fixed = Get("NONOGRAM_DESKTOP_FIXED_STEP")) {
    options.fixedTimeStep = options.fixedTimeStep || std::string_view(fixed) == "1";
  }
  if (const char* frames = Get("NONOGRAM_DESKTOP_FRAMES")) {
    const std::string_view mode(frames);
    if (mode == "report" || mode == "draw-all") {
      options.reportFrames = true;
      // "draw-all" includes the report; "report" leaves drawEveryFrame as the caller set it.
      options.drawEveryFrame = options.drawEveryFrame || mode == "draw-all";
    } else {
      log.Write(std::string("NONOGRAM_DESKTOP_FRAMES ignored, not report or draw-all: ") + frames);
    }
  }
}

}  // namespace platform::sdl
