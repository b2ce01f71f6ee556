#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace levels_tool {

// What a subcommand accepts: options that take a value ("--out DIR" or "--out=DIR") and
// flags ("--help"). Anything else starting with "--" is an error; "-" alone is a positional
// argument (standard input).
struct OptionSet {
  std::set<std::string> valued;
  std::set<std::string> flags;
};

struct ParsedArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>> values;  // every occurrence, in order
  std::set<std::string> flags;

  bool Has(const std::string& flag) const { return flags.count(flag) != 0; }
  // The last value given for an option, or `fallback`.
  std::string Value(const std::string& option, const std::string& fallback = {}) const;
  bool HasValue(const std::string& option) const { return values.count(option) != 0; }
};

bool ParseArgs(const std::vector<std::string>& args, const OptionSet& accepted, ParsedArgs& parsed,
               std::string& error);

// Streams and default folders a subcommand works with; tests swap them out.
struct CommandContext {
  std::istream* in = nullptr;
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  std::string levels_folder;    // the shipped data/levels
  std::string pictures_folder;  // tools/content/pictures
  std::string fonts_folder;     // data/fonts, for the contact sheets
};

// Exit codes of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // the command ran and found a problem
inline constexpr int kExitUsage = 2;   // bad arguments or unreadable input

}  // namespace levels_tool
