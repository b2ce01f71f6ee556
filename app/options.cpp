#include "app/options.h"

#include <charconv>

namespace app {

OptionsResult ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string* target = nullptr;
    if (arg == "--headless") {
      options.headless = true;
      continue;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    } else if (arg == "--script") {
      target = &options.script;
    } else if (arg == "--data") {
      target = &options.dataDir;
    } else if (arg == "--levels") {
      target = &options.levelsDir;
    } else if (arg == "--prefs") {
      target = &options.prefsPath;
    } else if (arg == "--scene") {
      target = &options.scene;
    } else if (arg == "--seed") {
      std::string text;
      if (!value(text)) return {std::nullopt, "--seed needs a number"};
      const char* end = text.data() + text.size();
      auto [ptr, ec] = std::from_chars(text.data(), end, options.seed);
      if (ec != std::errc() || ptr != end) {
        return {std::nullopt, "--seed needs a non-negative whole number, not '" + text + "'"};
      }
      continue;
    } else {
      return {std::nullopt, "unknown option '" + arg + "'"};
    }
    if (!value(*target) || target->empty()) {
      return {std::nullopt, arg + " needs a value"};
    }
  }
  if (!options.script.empty() && !options.headless) {
    return {std::nullopt, "--script needs --headless"};
  }
  return {options, {}};
}

std::string UsageText() {
  return "usage: nonogram [options]\n"
         "  --headless        run without a window (with --script)\n"
         "  --script FILE     run an automation script; - reads standard input\n"
         "  --data DIR        data root (scenes, sprites, sounds, fonts, levels)\n"
         "  --levels DIR      read the level resources from DIR instead of <data>/levels\n"
         "  --prefs FILE      preference store file\n"
         "  --seed N          seed of the random source\n"
         "  --scene NAME      first scene\n"
         "  --help            this text\n"
         "The script language is described in docs/automation.md.\n";
}

}  // namespace app
