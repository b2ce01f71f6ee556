/*
 * Sorts a subcommand's arguments into positionals, flags and option values in one left-to-right
 * pass, checking each option name against the accepted set. The first bad option ends the pass,
 * and whatever was collected before it stays in the result.
 */
#include "tools/command_line.h"

namespace levels_tool {

std::string ParsedArgs::Value(const std::string& option, const std::string& fallback) const {
  auto it = values.find(option);
  return it == values.end() || it->second.empty() ? fallback : it->second.back();
}

bool ParseArgs(const std::vector<std::string>& args, const OptionSet& accepted, ParsedArgs& parsed,
               std::string& error) {
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_done || arg.size() < 2 || arg[0] != '-') {
      parsed.positional.push_back(arg);
      continue;
    }
    // Ends option parsing without being stored itself, so in "-- -x" the "-x" becomes a
    // positional.
    if (arg == "--") {
      options_done = true;
      continue;
    }
    if (arg == "-h") {
      parsed.flags.insert("--help");
      continue;
    }
    std::string name = arg;
    std::string value;
    bool has_inline_value = false;
    if (std::size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      has_inline_value = true;
    }
    // A flag written with "=" fails this test, so "--help=1" is reported as unknown unless the
    // name also takes values.
    if (accepted.flags.count(name) != 0 && !has_inline_value) {
      parsed.flags.insert(name);
    } else if (accepted.valued.count(name) != 0) {
      if (!has_inline_value) {
        if (i + 1 >= args.size()) {
          error = "option " + name + " needs a value";
          return false;
        }
        // Takes the next argument whatever it looks like, and advances the index so it is not
        // parsed again.
        value = args[++i];
      }
      parsed.values[name].push_back(value);
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

}  // namespace levels_tool
