/*
 * Takes the board's options out of the argument list, keeps them in one function-local static, and
 * applies them when the first scene is chosen. TakeBoardCommandLine has to run before
 * FirstSceneFor, which otherwise finds nothing remembered and returns the scene it was given.
 * Mistakes never stop the program here: they are kept as text or reported by the call that failed,
 * then logged if there is a log.
 */
#include "board/board_command_line.h"

#include <charconv>

#include "board/level_opening.h"
#include "platform/log.h"
#include "platform/services.h"

namespace board {

namespace {

BoardCommandLine& Remembered() {
  static BoardCommandLine line;
  return line;
}

// Splits at the first '=' and needs a key before it and a whole int after it: "a=5" passes, while
// "=5", "a=" and "a=5x" fail. On failure `out` is left untouched.
bool ParseOption(const std::string& text, std::pair<std::string, int>& out) {
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 >= text.size()) return false;
  int value = 0;
  const char* begin = text.data() + eq + 1;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return false;
  out = {text.substr(0, eq), value};
  return true;
}

}  // namespace

BoardCommandLine ParseBoardCommandLine(std::vector<std::string>& args) {
  BoardCommandLine line;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--level" || arg == "--option") {
      if (i + 1 >= args.size()) {
        // There is one error slot, so a later mistake replaces an earlier one.
        line.error = arg + " needs a value";
        continue;
      }
      const std::string& value = args[++i];
      if (arg == "--level") {
        line.level = value;
      } else {
        std::pair<std::string, int> option;
        if (ParseOption(value, option))
          line.options.push_back(option);
        else
          line.error = "--option needs KEY=NUMBER, not '" + value + "'";
      }
      continue;
    }
    rest.push_back(arg);
  }
  // Replaced only after the loop, because `arg` and `value` refer into the old list.
  args = std::move(rest);
  return line;
}

std::vector<std::string> TakeBoardCommandLine(std::vector<std::string> args) {
  Remembered() = ParseBoardCommandLine(args);
  return args;
}

const BoardCommandLine& RememberedBoardCommandLine() {
  return Remembered();
}

std::string FirstSceneFor(std::string firstScene) {
  const BoardCommandLine& line = Remembered();
  platform::Services& services = platform::GetServices();
  auto log = [&services](const std::string& message) {
    if (services.log != nullptr) services.log->Write(message);
  };
  if (!line.error.empty()) log("nonogram: " + line.error);
  if (services.prefs != nullptr) {
    for (const auto& [key, value] : line.options) {
      std::string error;
      if (!SetIntSetting(*services.prefs, key, value, &error)) log("nonogram: --option " + error);
    }
  }
  if (line.level.empty()) return firstScene;
  std::string error;
  // A level that cannot be opened falls back to the normal first scene.
  if (!OpenLevelById(line.level, &error)) {
    log("nonogram: --level: " + error);
    return firstScene;
  }
  return "level1";
}

}  // namespace board
