#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// What the command line asks for. Empty strings mean "not given": the defaults are filled in
// by the application (data root, store path, first scene), not here.
struct Options {
  bool headless = false;
  std::string script;  // "-" reads standard input; empty: no script
  std::string dataDir;
  std::string levelsDir;
  std::string prefsPath;
  std::uint64_t seed = 1;
  std::string scene;
  std::string level;  // --level: open this level's board first
  // --option KEY=VALUE, in the order given; every key is a setting's key.
  std::vector<std::pair<std::string, int>> settings;
  // --width / --height: the desktop window at exactly this size (0: not given), neither
  // fitted to the display nor remembered between runs.
  int windowWidth = 0;
  int windowHeight = 0;
  bool help = false;
};

struct OptionsResult {
  std::optional<Options> options;
  std::string error;  // set when the command line is not usable
};

// Reads `--key value` and `--key=value` alike. Every option that takes a value refuses a
// missing or unusable one, so a typo never starts the game with a default in its place.
OptionsResult ParseOptions(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText();

}  // namespace app
