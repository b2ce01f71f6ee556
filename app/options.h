#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
  bool help = false;
};

struct OptionsResult {
  std::optional<Options> options;
  std::string error;  // set when the command line is not usable
};

OptionsResult ParseOptions(const std::vector<std::string>& args);

// The text --help prints.
std::string UsageText();

}  // namespace app
