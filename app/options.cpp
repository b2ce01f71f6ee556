/*
 * Turns the argument words into Options in a single pass that stops at the first problem, so the
 * caller gets either options or an error. Each word is split into a name and an optional inline
 * value, and two small lambdas then enforce the rules for flags and for options with values.
 * Setting keys are checked against the model's table here, which lets later code store them
 * without checking again.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

#include "model/settings.h"

namespace app {

namespace {

// Window sides beyond any display.
constexpr int kLargestSide = 16384;

// Reads a whole decimal number that fills the text.
template <typename T>
bool ReadWhole(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use: "12x" reads 12 but leaves ptr at the x,
  // so the text is refused. Leading spaces and a plus sign fail too, and a number too large for T
  // sets ec.
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Both the --option error and the usage text take their key list from here, so they follow the
// settings table without being edited.
std::string SettingKeys() {
  std::string list;
  for (const model::Setting& setting : model::Settings()) {
    list += (list.empty() ? "" : ", ") + std::string(setting.Key);
  }
  return list;
}

// Checks `KEY=VALUE` for --option; returns what is wrong, or an empty string.
std::string ReadSetting(std::string_view text, Options& options) {
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    return "--option needs KEY=VALUE, not '" + std::string(text) + "'";
  }
  // The split is at the first '='. "KEY=" passes this far with an empty number, which ReadWhole
  // then refuses.
  const std::string_view key = text.substr(0, eq);
  const std::string_view number = text.substr(eq + 1);
  if (model::FindSetting(key) == nullptr) {
    return "--option: '" + std::string(key) + "' is not a setting; the settings are " +
           SettingKeys();
  }
  int value = 0;
  if (!ReadWhole(number, value)) {
    return "--option " + std::string(key) + " needs a whole number, not '" + std::string(number) +
           "'";
  }
  // A key given twice is kept twice, in command line order, and the settings are later stored in
  // that same order.
  options.settings.emplace_back(std::string(key), value);
  return {};
}

}  // namespace

OptionsResult ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // `--key=value` carries its value inside the word.
    std::optional<std::string> inlineValue;
    // Only the first '=' splits the word, so "--option=KEY=3" becomes the name "--option" with the
    // value "KEY=3". Words without the two dashes, such as -h, are left whole.
    if (arg.starts_with("--")) {
      if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
        inlineValue = std::string(arg.substr(eq + 1));
        arg = arg.substr(0, eq);
      }
    }
    const std::string name(arg);
    auto flag = [&](bool& out) -> std::string {
      // Refuses "--headless=no", which would otherwise switch the flag on.
      if (inlineValue) return name + " takes no value";
      out = true;
      return {};
    };
    // The option's value: inside the word or the next word, never empty.
    auto value = [&](std::string& out) -> bool {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < args.size()) {
        // Advancing i consumes the next word, so the loop does not read it as an option. It is
        // taken whatever it looks like, which lets "--script -" through.
        out = args[++i];
      } else {
        return false;
      }
      // An empty value counts as missing, so "--scene=" is an error and not a silent return to the
      // default.
      return !out.empty();
    };
    std::string problem;
    std::string text;
    if (name == "--headless") {
      problem = flag(options.headless);
    } else if (name == "--help" || name == "-h") {
      problem = flag(options.help);
    } else if (name == "--script" || name == "--data" || name == "--levels" || name == "--prefs" ||
               name == "--scene" || name == "--level") {
      // All six share one rule, so only the destination differs. When an option is repeated, the
      // last value stays.
      std::string& target = name == "--script"   ? options.script
                            : name == "--data"   ? options.dataDir
                            : name == "--levels" ? options.levelsDir
                            : name == "--prefs"  ? options.prefsPath
                            : name == "--scene"  ? options.scene
                                                 : options.level;
      if (!value(target)) problem = name + " needs a value";
    } else if (name == "--seed") {
      if (!value(text)) {
        problem = "--seed needs a number";
      } else if (!ReadWhole(std::string_view(text), options.seed)) {
        // The seed is unsigned, so from_chars accepts no minus sign: "-1" ends here, as does a
        // number beyond 64 bits.
        problem = "--seed needs a non-negative whole number, not '" + text + "'";
      }
    } else if (name == "--width" || name == "--height") {
      int& side = name == "--width" ? options.windowWidth : options.windowHeight;
      if (!value(text)) {
        problem = name + " needs a number";
      } else if (!ReadWhole(std::string_view(text), side) || side < 1 || side > kLargestSide) {
        // The side may already hold the refused number, but that does no harm: options is dropped
        // when the problem is returned.
        problem = name + " needs a whole number from 1 to " + std::to_string(kLargestSide) +
                  ", not '" + text + "'";
      }
    } else if (name == "--option") {
      problem = value(text) ? ReadSetting(text, options) : "--option needs KEY=VALUE";
    } else {
      // No value was taken on this branch, so args[i] is still the word as typed, including any
      // "=value".
      problem = "unknown option '" + std::string(args[i]) + "'";
    }
    if (!problem.empty()) return {std::nullopt, problem};
  }
  // Checked after the loop so that --script and --headless may come in either order.
  if (!options.script.empty() && !options.headless) {
    return {std::nullopt, "--script needs --headless"};
  }
  return {options, {}};
}

std::string UsageText() {
  return "usage: nonogram [options]\n"
         "Every option that takes a value accepts --key value and --key=value.\n"
         "  --headless          run without a window (with --script)\n"
         "  --script FILE       run an automation script; - reads standard input\n"
         "  --data DIR          data root (scenes, sprites, sounds, fonts, levels)\n"
         "  --levels DIR        read the level resources from DIR instead of <data>/levels\n"
         "  --prefs FILE        preference store file\n"
         "  --seed N            seed of the random source\n"
         "  --scene NAME        first scene\n"
         "  --level ID          open the board of the level with this ID first\n"
         "  --width N           desktop window width (with --height: its size, kept exactly;\n"
         "  --height N          either alone keeps the game's shape)\n"
         "  --option KEY=VALUE  store a setting before the game starts (repeatable);\n"
         "                      KEY is one of " +
         SettingKeys() +
         "\n"
         "  --help              this text\n"
         "The script language is described in docs/automation.md.\n";
}

}  // namespace app
